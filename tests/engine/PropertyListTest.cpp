/*
 * Parses one sample that mixes strings, numbers and a flag, then tries inputs that Parse must turn
 * down. Both tests share the sample: whole it has to parse, cut short anywhere it must not. A
 * lookup that finds no usable number is no failure, but falls back to the caller's default.
 */
#include <gtest/gtest.h>

#include "engine/PropertyList.h"

namespace {

using engine::PropertyList;

constexpr std::string_view kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Tank//DTD PLIST 1.0//EN" "plist.dtd">
<plist version="1.0"><dict>
    <key>texts</key>
    <array><string>a &amp; <![CDATA[<b>]]>&#10;전차</string><string/><!-- unused --><string> </string></array>
    <key>count</key><integer> 12 </integer>
    <key>life</key><real>-2.5e-1</real>
    <key>on</key><true/>
    <key>huge</key><real>inf</real>
</dict></plist>)";

TEST(PropertyList, ReadsEveryKindOfValue) {
    const PropertyList list = PropertyList::Parse(kSample).value();
    const auto texts = list["texts"].items();
    ASSERT_EQ(texts.size(), 3U);
    EXPECT_EQ(texts[0].text(), "a & <b>\n전차");
    EXPECT_EQ(texts[1].text(), "");
    EXPECT_EQ(texts[2].text(), " ");
    EXPECT_EQ(list["count"].Number(), 12);
    EXPECT_EQ(list["life"].Number(), -0.25);
    EXPECT_EQ(list["on"].Number(), 1);
    EXPECT_EQ(list["huge"].Number(7), 7);
    EXPECT_EQ(list["missing"]["deeper"].Number(7), 7);
}

TEST(PropertyList, RefusesWhatIsNone) {
    std::string deep;
    // All 100,000 arrays open before the first one closes, so a parser that recursed once per
    // level could run out of stack here.
    for (const char* tag : {"<array>", "</array>"}) {
        for (int i = 0; i < 100'000; ++i) {
            deep += tag;
        }
    }
    EXPECT_FALSE(PropertyList::Parse("<plist>" + deep + "</plist>"));
    EXPECT_FALSE(PropertyList::Parse("<plist/>"));
    EXPECT_FALSE(PropertyList::Parse("<html><dict/></html>"));
    // The sample has to end with its closing tag; with a newline after it, the longest prefix
    // would still be a complete document.
    for (std::size_t length = 0; length < kSample.size(); ++length) {
        EXPECT_FALSE(PropertyList::Parse(kSample.substr(0, length))) << length;
    }
}

}  // namespace
