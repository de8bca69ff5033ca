/*
 * Checks what PictureShape::Of finds in small pictures: a run of neighbouring columns and one of
 * rows that are alike, and a box of opaque pixels. Each picture is written as text, turned into
 * pixels and compared with the expected shape field by field. Ranges end one past their last
 * pixel, and all zeros stand for nothing found.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/PictureShape.h"

namespace kg {
namespace {

// Pictures drawn as text, a character a pixel: '.' clear, 'o' half see-through, letters opaque
// colours.
std::vector<std::uint32_t> Pixels(const std::vector<const char*>& rows) {
    std::vector<std::uint32_t> out;
    for (const char* row : rows)
        for (const char* c = row; *c; ++c)
            out.push_back(*c == '.' ? 0u : *c == 'o' ? 0x80404040u : 0xFF000000u | static_cast<std::uint32_t>(*c) * 0x010203u);
    return out;
}

TEST(PictureShape, FindsTheAlikeColumnsAndRowsAndAnOpaqueBox) {
    struct Case {
        const char* name;
        std::vector<const char*> rows;
        PictureShape want;
    };
    const std::vector<Case> cases{
        {"one colour", {"aaaa", "aaaa", "aaaa"}, {0, 4, 0, 3, 0, 0, 4, 3}},
        {"a plate: ends differ, rows flat between",
         {".abbbbcd.", "xabbbbcdx", "yaeeeecdy", ".abbbbcd."},
         {2, 6, 0, 0, 1, 0, 8, 4}},
        {"a round shape: the box inside it", {"..aa..", ".aaaa.", "aaaaaa", "aaaaaa", ".aaaa.", "..aa.."}, {2, 4, 2, 4, 1, 1, 5, 5}},
        {"clear in the middle: no box", {"aaa", "a.a", "aaa"}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"see-through: no box, still alike", {"ooo", "ooo"}, {0, 3, 0, 2, 0, 0, 0, 0}},
        {"no two neighbours alike", {"ab", "cd"}, {0, 0, 0, 0, 0, 0, 2, 2}},
        {"one pixel", {"a"}, {0, 0, 0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint32_t> px = Pixels(c.rows);
        // The first row sets the width, so a case's rows must be equally long.
        const int w = static_cast<int>(std::string(c.rows[0]).size()), h = static_cast<int>(c.rows.size());
        const PictureShape s = PictureShape::Of(px.data(), w, w, h);
        EXPECT_EQ(s.flatX0, c.want.flatX0);
        EXPECT_EQ(s.flatX1, c.want.flatX1);
        EXPECT_EQ(s.flatY0, c.want.flatY0);
        EXPECT_EQ(s.flatY1, c.want.flatY1);
        EXPECT_EQ(s.solidX0, c.want.solidX0);
        EXPECT_EQ(s.solidY0, c.want.solidY0);
        EXPECT_EQ(s.solidX1, c.want.solidX1);
        EXPECT_EQ(s.solidY1, c.want.solidY1);
    }
    EXPECT_EQ(PictureShape::Of(nullptr, 4, 4, 4).solidX1, 0) << "no pixels: nothing";
}

}  // namespace
}  // namespace kg
