"""List icons: each row of icons/icons.tsv names a frame and the parts that the frame puts in their places."""

import svg
from tsv import read_table

SIZE = 160


def jobs(workshop):
    for row in read_table(workshop.assets / "pictures" / "icons" / "icons.tsv"):
        parts = (
            part("backdrop", "place-", row["backdrop"], row["colour"])
            + part("subject", "", row["subject"], row["paint"])
            + part("badge", "badge-", row["badge"])
            + part("mark", "", row["mark"])
        )
        body = f'<defs>{parts}</defs><use href="#frame-{row["frame"]}"/>'
        yield svg.picture(workshop, f"Texture/Tank/Icon/{row['picture']}", row.where, SIZE, SIZE, body)


def part(role, prefix, piece, colour=""):
    content = f'<use href="#{prefix}{piece}" color="{colour or "#fff"}"/>' if piece else ""
    return f'<g id="icon-{role}">{content}</g>'
