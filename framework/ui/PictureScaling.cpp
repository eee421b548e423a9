/*
 * Resizes part of a picture by bilinear blending. For each result pixel, SampleAt picks two source
 * columns and two rows with fractions, PixelAt reads the four pixels, and Blend mixes them one
 * channel at a time. Equal sizes take a direct copy instead.
 */
#include "framework/ui/PictureScaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace fw {

namespace {

std::uint32_t PixelAt(const Picture& source, int x, int y) {
    if (x < 0 || y < 0 || x >= source.Width || y >= source.Height) return 0;
    // Widened before multiplying so that a large picture does not overflow int.
    const std::size_t at = static_cast<std::size_t>(y) * source.Width + x;
    // A pixel buffer shorter than Width times Height reads as 0 past its end.
    return at < source.Pixels.size() ? source.Pixels[at] : 0;
}

// One channel of four pixels, weighted by fx across and fy down.
std::uint32_t Blend(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11, double fx, double fy,
                    int shift) {
    // Channels become double so that a falling step, such as 200 to 0, gives a negative difference
    // instead of wrapping.
    auto c = [shift](std::uint32_t p) { return static_cast<double>((p >> shift) & 0xFF); };
    const double top = c(p00) + (c(p10) - c(p00)) * fx;
    const double bottom = c(p01) + (c(p11) - c(p01)) * fx;
    return static_cast<std::uint32_t>(std::lround(top + (bottom - top) * fy)) << shift;
}

// The source coordinate of the centre of pixel i of n over a span of
// length from start, kept inside the span; and the pixel at or before it.
struct Sample {
    int Index;
    // Equals Index at the last pixel of the span, so blending never reaches beyond the source
    // rectangle.
    int Next;
    double Fraction;
};

Sample SampleAt(int i, int n, int start, int length) {
    // Pixel centres are mapped: for n 4 and length 2, i = 1 gives 0.25, while i = 0 gives -0.25
    // and is clamped to 0.
    double at = (i + 0.5) * length / n - 0.5;
    at = std::clamp(at, 0.0, static_cast<double>(length - 1));
    const int index = static_cast<int>(std::floor(at));
    return {start + index, start + std::min(index + 1, length - 1), at - index};
}

}  // namespace

Picture Resampled(const Picture& source, const Rect& sourceRect, Size size) {
    Picture result{std::max(0, size.Width), std::max(0, size.Height), {}};
    // New pixels start at 0, so an empty source rectangle yields a black picture of the requested
    // size.
    result.Pixels.resize(static_cast<std::size_t>(result.Width) * result.Height);
    if (sourceRect.Width <= 0 || sourceRect.Height <= 0) return result;
    if (sourceRect.Width == result.Width && sourceRect.Height == result.Height) {
        for (int row = 0; row < result.Height; ++row)
            for (int col = 0; col < result.Width; ++col)
                result.Pixels[static_cast<std::size_t>(row) * result.Width + col] =
                    PixelAt(source, sourceRect.Left + col, sourceRect.Top + row);
        return result;
    }
    for (int row = 0; row < result.Height; ++row) {
        const Sample y = SampleAt(row, result.Height, sourceRect.Top, sourceRect.Height);
        for (int col = 0; col < result.Width; ++col) {
            const Sample x = SampleAt(col, result.Width, sourceRect.Left, sourceRect.Width);
            const std::uint32_t p00 = PixelAt(source, x.Index, y.Index), p10 = PixelAt(source, x.Next, y.Index);
            const std::uint32_t p01 = PixelAt(source, x.Index, y.Next), p11 = PixelAt(source, x.Next, y.Next);
            std::uint32_t pixel = 0;
            // Only the low three bytes are blended; the top byte stays 0 here, whereas the
            // equal-size copy keeps it.
            for (int shift : {16, 8, 0}) pixel |= Blend(p00, p10, p01, p11, x.Fraction, y.Fraction, shift);
            result.Pixels[static_cast<std::size_t>(row) * result.Width + col] = pixel;
        }
    }
    return result;
}

Picture Resampled(const Picture& source, Size size) {
    return Resampled(source, {0, 0, source.Width, source.Height}, size);
}

}  // namespace fw
