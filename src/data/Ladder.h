// The way up through the levels, which HQ units, skills and tank slots climb alike.
#pragma once

#include <algorithm>
#include <type_traits>

#include "data/GrowthTable.h"
#include "data/Records.h"

// A view of one unit: its play record, its five upgrade steps and its growth table.
template <typename State>
class Ladder {
    static constexpr bool kIsSkill = std::is_same_v<State, SkillData>;
    static constexpr int kCap = kIsSkill ? kMaxSkillLevel : kMaxUnitLevel;
    using Preview = std::conditional_t<kIsSkill, SkillPreview, UpgradePreview>;

public:
    Ladder(State& unit, Preview& preview, const GrowthTable& growth)
        : state(unit), steps(preview), table(growth) {}

    // Adds the coming levels onto the steps. Unless `n` is 0, the current values are read first.
    void Fill(UpgradeMode mode, int n) {
        int first = 1;
        if (n != 0) {
            if (state.level <= TopLevel(table)) SetCurrent(table[state.level]);
            first = state.level + 1;
        }
        for (int step = 0; step < kPreviewSteps && first <= TopLevel(table); ++step) {
            const int last = std::clamp(StepEnd(mode, step, n), first, TopLevel(table));
            AddToStep(step, SumLevels(table, first, last));
            if (last > state.level) steps.previewLevel[step] = last;
            // Each step of the max mode is a purchase from the current level, not from the step before.
            if (mode == UpgradeModeMax && step > 0) steps.previewPrice[step] += steps.previewPrice[step - 1];
            first = last + 1;
        }
    }

    // Derives the play values from the level and the stage, at the start of a run. What has been bought
    // counts as reached, though the table may since have put it at a later stage.
    void SetUp(bool reached, UpgradeMode mode, double gold) {
        if (reached || state.level > 0) state.unlocked = true;
        if (!state.unlocked) return;
        if (IsAtTop()) {
            state.previewPos = 0;
            Fill(UpgradeModeOne, kCap);
        } else {
            Rebuild(mode, gold);
        }
    }

    // False when it was unlocked already.
    bool Unlock() {
        if (state.unlocked) return false;
        state.unlocked = true;
        state.isNew = true;
        Rebuild(UpgradeModeOne, 0);
        return true;
    }

    void Refresh(UpgradeMode mode, double gold) {
        if (state.unlocked && !IsAtTop()) Rebuild(state.level == 0 ? UpgradeModeOne : mode, gold);
    }

    void RefreshMax(UpgradeMode mode, double gold) {
        if (mode == UpgradeModeMax && state.level > 0 && gold >= steps.previewPrice[1]) Refresh(mode, gold);
    }

    void Upgrade(UpgradeMode mode, double gold) {
        // An empty step must not take away what has been bought.
        if (steps.previewLevel[state.previewPos] <= state.level) return;
        state.level = steps.previewLevel[state.previewPos];
        TakeStepValues();
        if (IsAtTop()) return;

        ++state.previewPos;
        if (state.previewPos == kPreviewSteps || state.level == 1 || mode == UpgradeModeMax) {
            Rebuild(mode, gold);
        } else {
            ShowNext();
        }
    }

private:
    bool IsAtTop() const { return state.level >= kCap; }

    int StepEnd(UpgradeMode mode, int step, int target) const {
        switch (mode) {
            case UpgradeModeTen: return state.level + 10 * (step + 1);
            case UpgradeModeHundred: return state.level + 100 * (step + 1);
            case UpgradeModeMax: return target;
            default: return state.level + 1;
        }
    }

    void Rebuild(UpgradeMode mode, double gold) {
        steps = {};
        state.previewPos = 0;
        if (mode == UpgradeModeMax) state.targetLevel = AffordableLevel(table, state.level, kCap, gold);
        Fill(mode, mode == UpgradeModeMax ? state.targetLevel : state.level);
        ShowNext();
    }

    void SetCurrent(const GrowthRow& row) {
        if constexpr (kIsSkill) {
            if (row.hasValue) state.effect = static_cast<int>(row.value);
        } else {
            if (row.hasValue) state.attack = row.value;
            if (row.hasCrit) state.crit = row.crit;
        }
    }

    void AddToStep(int step, const GrowthRow& levels) {
        steps.previewPrice[step] += levels.price;
        if constexpr (kIsSkill) {
            if (levels.hasValue) steps.previewEffect[step] = static_cast<int>(levels.value);
        } else {
            if (levels.hasValue) steps.previewAttack[step] = levels.value;
            if (levels.hasCrit) steps.previewCrit[step] = levels.crit;
        }
    }

    void TakeStepValues() {
        if constexpr (kIsSkill) {
            state.effect = steps.previewEffect[state.previewPos];
        } else {
            state.attack = steps.previewAttack[state.previewPos];
            state.crit = steps.previewCrit[state.previewPos];
        }
    }

    void ShowNext() {
        state.nextPrice = steps.previewPrice[state.previewPos];
        if constexpr (kIsSkill) {
            state.nextEffect = steps.previewEffect[state.previewPos];
        } else {
            state.nextAttack = steps.previewAttack[state.previewPos];
        }
    }

    State& state;
    Preview& steps;
    const GrowthTable& table;
};
