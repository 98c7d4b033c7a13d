#pragma once

// Integer device-pixel geometry of the board. Rectangles are
// {left, top, right, bottom} with right and bottom exclusive: a fill covers
// x = left .. right - 1 and y = top .. bottom - 1.
struct BoardPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

struct BoardRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    BoardRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const BoardRect&, const BoardRect&) = default;
};
