// draw_example_bitmaps: draws the bitmaps that the example's result site shows, as plain
// 24-bit BMP files, into DIRECTORY/symbols/ (the part, pin and net symbols that
// CV_MakeLinkOfSymbol names) and DIRECTORY/path_ends/ (the path-end icons of
// CV_OutTXTUnitListTop). The file names are the ones those tools write into the pages.
//
//   draw_example_bitmaps DIRECTORY
//
// A BMP file as written here: the 14-byte file header ("BM", file size, two reserved words,
// offset of the pixels), the 40-byte info header (width, height > 0 for rows stored bottom
// up, one plane, 24 bits per pixel, no compression), then the rows, each pixel as blue,
// green, red, each row padded with zeros to a multiple of four bytes. Numbers are little
// endian.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Color {
  uint8_t r, g, b;
};

constexpr double kPi = 3.14159265358979323846;

constexpr Color kPaper = {255, 255, 255};
constexpr Color kInk = {32, 32, 96};
constexpr Color kBody = {204, 214, 255};  // fill of part bodies
constexpr Color kSupply = {200, 40, 40};  // supply bars and pull-ups
constexpr Color kGround = {40, 120, 40};  // ground marks and pull-downs
constexpr Color kWarn = {230, 120, 0};    // marks of open and unconnected ends

class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height, kPaper) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Dot(int x, int y, Color c) {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) pixels_[y * width_ + x] = c;
  }

  void Line(int x0, int y0, int x1, int y1, Color c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      Dot(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }

  // Outline of the rectangle with corners (x0, y0) and (x1, y1), both included.
  void Box(int x0, int y0, int x1, int y1, Color c) {
    Line(x0, y0, x1, y0, c);
    Line(x1, y0, x1, y1, c);
    Line(x1, y1, x0, y1, c);
    Line(x0, y1, x0, y0, c);
  }

  void FillBox(int x0, int y0, int x1, int y1, Color fill, Color edge) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        Dot(x, y, fill);
    Box(x0, y0, x1, y1, edge);
  }

  // Arc of the circle around (cx, cy) from angle a0 to a1 in degrees, y pointing down.
  void Arc(double cx, double cy, double r, double a0, double a1, Color c) {
    for (double a = a0; a <= a1; a += 2) {
      double t = a * kPi / 180;
      Dot(static_cast<int>(std::lround(cx + r * std::cos(t))),
          static_cast<int>(std::lround(cy - r * std::sin(t))), c);
    }
  }

  void Circle(double cx, double cy, double r, Color c) { Arc(cx, cy, r, 0, 360, c); }

  void Disc(int cx, int cy, int r, Color c) {
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x)
        if (x * x + y * y <= r * r) Dot(cx + x, cy + y, c);
  }

  // Pixel (x, y) with y counted from the top.
  Color At(int x, int y) const { return pixels_[y * width_ + x]; }

 private:
  int width_, height_;
  std::vector<Color> pixels_;
};

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string BmpBytes(const Canvas& canvas) {
  const int row_bytes = (canvas.Width() * 3 + 3) / 4 * 4;
  const uint32_t pixel_bytes = row_bytes * canvas.Height();
  std::string out = "BM";
  PutLe(out, 14 + 40 + pixel_bytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 14 + 40, 4);
  PutLe(out, 40, 4);
  PutLe(out, canvas.Width(), 4);
  PutLe(out, canvas.Height(), 4);
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);  // no compression
  PutLe(out, pixel_bytes, 4);
  PutLe(out, 2835, 4);  // 72 dots per inch, in dots per metre
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int y = canvas.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      Color c = canvas.At(x, y);
      out += static_cast<char>(c.b);
      out += static_cast<char>(c.g);
      out += static_cast<char>(c.r);
    }
    out.append(row_bytes - canvas.Width() * 3, '\0');
  }
  return out;
}

// ---- Symbols, 40x25 for parts and nets, 20x25 for pins; leads run along the middle row.

constexpr int kMid = 12;

void Leads(Canvas& c, int left_end, int right_start) {
  c.Line(0, kMid, left_end, kMid, kInk);
  c.Line(right_start, kMid, c.Width() - 1, kMid, kInk);
}

void DrawResistor(Canvas& c) {
  Leads(c, 11, 28);
  c.FillBox(11, 8, 28, 16, kBody, kInk);
}

void DrawCapacitor(Canvas& c) {
  Leads(c, 17, 22);
  c.FillBox(17, 4, 18, 20, kInk, kInk);
  c.FillBox(21, 4, 22, 20, kInk, kInk);
}

void DrawInductor(Canvas& c) {
  Leads(c, 8, 32);
  for (int i = 0; i < 4; ++i)
    c.Arc(11 + 6 * i, kMid, 3, 0, 180, kInk);
}

void DrawIc(Canvas& c) {
  for (int y = 6; y <= 18; y += 4) {
    c.Line(0, y, 9, y, kInk);
    c.Line(30, y, 39, y, kInk);
  }
  c.FillBox(9, 2, 30, 22, kBody, kInk);
  c.Disc(13, 6, 1, kInk);
}

void DrawConnector(Canvas& c) {
  Leads(c, 14, 26);
  c.FillBox(14, 4, 26, 20, kBody, kInk);
  for (int y = 7; y <= 17; y += 5)
    c.Disc(20, y, 1, kInk);
}

void DrawTransistor(Canvas& c) {
  c.Circle(20, kMid, 10, kInk);
  c.Line(0, kMid, 15, kMid, kInk);
  c.Line(15, 6, 15, 18, kInk);
  c.Line(15, 9, 24, 3, kInk);
  c.Line(15, 15, 24, 21, kInk);
  c.Line(24, 21, 20, 21, kInk);
  c.Line(24, 21, 22, 17, kInk);
}

void DrawOtherPart(Canvas& c) {
  Leads(c, 11, 28);
  c.Box(11, 4, 28, 20, kInk);
  c.Line(11, 4, 28, 20, kInk);
  c.Line(28, 4, 11, 20, kInk);
}

void DrawPinPlain(Canvas& c) {
  c.Line(0, kMid, 19, kMid, kInk);
  c.Disc(10, kMid, 2, kInk);
}

void ArrowHead(Canvas& c, int tip_x, int dir) {
  for (int i = 0; i <= 5; ++i)
    c.Line(tip_x + dir * i, kMid - i, tip_x + dir * i, kMid + i, kInk);
}

void DrawPinIn(Canvas& c) {
  c.Line(0, kMid, 19, kMid, kInk);
  ArrowHead(c, 3, 1);
}

void DrawPinOut(Canvas& c) {
  c.Line(0, kMid, 19, kMid, kInk);
  ArrowHead(c, 16, -1);
}

void DrawPinInOut(Canvas& c) {
  c.Line(0, kMid, 19, kMid, kInk);
  ArrowHead(c, 1, 1);
  ArrowHead(c, 18, -1);
}

void DrawNet(Canvas& c) {
  c.Line(0, kMid, 39, kMid, kInk);
  c.Disc(2, kMid, 2, kInk);
  c.Disc(37, kMid, 2, kInk);
}

// ---- Path-end icons, 16x16: what the far end of a pin's path is.

void SupplyBar(Canvas& c) {
  c.FillBox(3, 1, 12, 2, kSupply, kSupply);
}

void GroundMark(Canvas& c) {
  c.Line(2, 11, 13, 11, kGround);
  c.Line(4, 13, 11, 13, kGround);
  c.Line(6, 15, 9, 15, kGround);
}

void DrawDirectHigh(Canvas& c) {
  SupplyBar(c);
  c.Line(7, 3, 7, 15, kInk);
}

void DrawDirectLow(Canvas& c) {
  c.Line(7, 0, 7, 10, kInk);
  GroundMark(c);
}

void DrawPullDown(Canvas& c) {
  c.Line(7, 0, 7, 2, kInk);
  c.FillBox(5, 2, 9, 8, kBody, kGround);
  c.Line(7, 8, 7, 10, kInk);
  GroundMark(c);
}

void DrawPullUp(Canvas& c) {
  SupplyBar(c);
  c.Line(7, 3, 7, 5, kInk);
  c.FillBox(5, 5, 9, 11, kBody, kSupply);
  c.Line(7, 11, 7, 15, kInk);
}

void DrawPathCap(Canvas& c) {
  c.Line(7, 0, 7, 4, kInk);
  c.FillBox(2, 4, 13, 5, kInk, kInk);
  c.FillBox(2, 8, 13, 9, kInk, kInk);
  c.Line(7, 9, 7, 10, kInk);
  GroundMark(c);
}

void DrawNonConnect(Canvas& c) {
  c.Line(2, 2, 13, 13, kWarn);
  c.Line(13, 2, 2, 13, kWarn);
  c.Line(3, 2, 13, 12, kWarn);
  c.Line(12, 2, 2, 12, kWarn);
}

void SmallIc(Canvas& c) {
  c.FillBox(8, 3, 15, 12, kBody, kInk);
}

void DrawIcIn(Canvas& c) {
  SmallIc(c);
  c.Line(0, 7, 7, 7, kInk);
  c.Line(7, 7, 4, 4, kInk);
  c.Line(7, 7, 4, 10, kInk);
}

void DrawIcOut(Canvas& c) {
  SmallIc(c);
  c.Line(0, 7, 7, 7, kInk);
  c.Line(0, 7, 3, 4, kInk);
  c.Line(0, 7, 3, 10, kInk);
}

void DrawIcInOut(Canvas& c) {
  SmallIc(c);
  c.Line(0, 7, 7, 7, kInk);
  c.Line(0, 7, 2, 5, kInk);
  c.Line(0, 7, 2, 9, kInk);
  c.Line(7, 7, 5, 5, kInk);
  c.Line(7, 7, 5, 9, kInk);
}

void DrawIcAny(Canvas& c) {
  SmallIc(c);
  c.Line(0, 7, 7, 7, kInk);
}

void DrawDiode(Canvas& c) {
  c.Line(0, 7, 15, 7, kInk);
  for (int i = 0; i <= 5; ++i)
    c.Line(4 + i, 2 + i, 4 + i, 12 - i, kInk);
  c.Line(10, 2, 10, 12, kInk);
}

void DrawTransistorEnd(Canvas& c) {
  c.Circle(9, 7, 6, kInk);
  c.Line(0, 7, 6, 7, kInk);
  c.Line(6, 3, 6, 11, kInk);
  c.Line(6, 5, 11, 2, kInk);
  c.Line(6, 9, 11, 12, kInk);
}

void DrawUnitEnd(Canvas& c) {
  c.Line(0, 7, 4, 7, kInk);
  c.FillBox(4, 1, 15, 13, kBody, kInk);
  c.Box(6, 3, 13, 11, kInk);
}

void DrawConnectorEnd(Canvas& c) {
  c.Line(0, 7, 6, 7, kInk);
  c.FillBox(6, 1, 15, 13, kBody, kInk);
  c.Disc(11, 4, 1, kInk);
  c.Disc(11, 10, 1, kInk);
}

void DrawOpen(Canvas& c) {
  c.Line(0, 7, 6, 7, kInk);
  c.Circle(10, 7, 4, kWarn);
  c.Circle(10, 7, 3, kWarn);
}

struct Bitmap {
  const char* folder;
  const char* name;
  int width;
  int height;
  void (*draw)(Canvas&);
};

const Bitmap kBitmaps[] = {
    {"symbols", "A_res_yoko_40x25.bmp", 40, 25, DrawResistor},
    {"symbols", "A_cap_yoko_40x25.bmp", 40, 25, DrawCapacitor},
    {"symbols", "A_ind_yoko_40x25.bmp", 40, 25, DrawInductor},
    {"symbols", "A_ic_yoko_40x25.bmp", 40, 25, DrawIc},
    {"symbols", "A_cn_yoko_40x25.bmp", 40, 25, DrawConnector},
    {"symbols", "A_tr_yoko_40x25.bmp", 40, 25, DrawTransistor},
    {"symbols", "A_xxx_yoko_40x25.bmp", 40, 25, DrawOtherPart},
    {"symbols", "A_tansi_yoko_hidari_20x25.bmp", 20, 25, DrawPinIn},
    {"symbols", "A_tansi_yoko_migihidari_20x25.bmp", 20, 25, DrawPinInOut},
    {"symbols", "A_tansi_yoko_migi_20x25.bmp", 20, 25, DrawPinOut},
    {"symbols", "A_tansi_yoko_20x25.bmp", 20, 25, DrawPinPlain},
    {"symbols", "A_net_hidari_migi_40x25.bmp", 40, 25, DrawNet},
    {"path_ends", "DirectH.bmp", 16, 16, DrawDirectHigh},
    {"path_ends", "DirectL.bmp", 16, 16, DrawDirectLow},
    {"path_ends", "pd.bmp", 16, 16, DrawPullDown},
    {"path_ends", "pu.bmp", 16, 16, DrawPullUp},
    {"path_ends", "pathcap.bmp", 16, 16, DrawPathCap},
    {"path_ends", "NonConnect.bmp", 16, 16, DrawNonConnect},
    {"path_ends", "IC_i.bmp", 16, 16, DrawIcIn},
    {"path_ends", "IC_io.bmp", 16, 16, DrawIcInOut},
    {"path_ends", "IC_o.bmp", 16, 16, DrawIcOut},
    {"path_ends", "IC_x.bmp", 16, 16, DrawIcAny},
    {"path_ends", "D_x.bmp", 16, 16, DrawDiode},
    {"path_ends", "Q_x.bmp", 16, 16, DrawTransistorEnd},
    {"path_ends", "U_x.bmp", 16, 16, DrawUnitEnd},
    {"path_ends", "CN_x.bmp", 16, 16, DrawConnectorEnd},
    {"path_ends", "OPEN.bmp", 16, 16, DrawOpen},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_example_bitmaps DIRECTORY\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  for (const Bitmap& bitmap : kBitmaps) {
    std::error_code error;
    std::filesystem::create_directories(root / bitmap.folder, error);
    const std::filesystem::path path = root / bitmap.folder / bitmap.name;
    Canvas canvas(bitmap.width, bitmap.height);
    bitmap.draw(canvas);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << BmpBytes(canvas);
    file.close();
    if (!file) {
      std::fprintf(stderr, "draw_example_bitmaps: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
