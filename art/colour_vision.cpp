// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumbra::art {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each matrix turns linear input RGB into one output channel per row. Vision::normal, and any
// value outside the enum, falls through to the identity, so the colour passes unchanged apart from
// rounding.
const Matrix& matrix_of(Vision vision)
{
    static const Matrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
    static const Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static const Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    switch (vision) {
    case Vision::deuteranopia: return deuteranopia;
    case Vision::protanopia: return protanopia;
    case Vision::tritanopia: return tritanopia;
    case Vision::normal: break;
    }
    return identity;
}

// These are the sRGB transfer curve and its inverse, per channel in 0..1, with a linear piece near
// black.
double to_linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double to_srgb(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

// Alpha is dropped here. Callers carry it separately.
std::array<double, 3> linear_rgb(const QColor& colour)
{
    return {to_linear(colour.redF()), to_linear(colour.greenF()), to_linear(colour.blueF())};
}

}  // namespace

// These strings also serve as the parse table for vision_from_name, so each must be distinct.
QString vision_name(Vision vision)
{
    switch (vision) {
    case Vision::deuteranopia: return QStringLiteral("deuteranopia");
    case Vision::protanopia: return QStringLiteral("protanopia");
    case Vision::tritanopia: return QStringLiteral("tritanopia");
    case Vision::normal: break;
    }
    return QStringLiteral("normal");
}

// The match is exact and case-sensitive. When no name matches, the function returns false and
// leaves *vision untouched.
bool vision_from_name(const QString& name, Vision* vision)
{
    for (Vision v : all_visions) {
        if (vision_name(v) == name) {
            *vision = v;
            return true;
        }
    }
    return false;
}

QColor simulate(const QColor& colour, Vision vision)
{
    const Matrix& m = matrix_of(vision);
    const auto rgb = linear_rgb(colour);
    std::array<double, 3> out{};
    for (int row = 0; row < 3; ++row) {
        const double value = m[row][0] * rgb[0] + m[row][1] * rgb[1] + m[row][2] * rgb[2];
        out[row] = to_srgb(std::clamp(value, 0.0, 1.0));
    }
    return QColor::fromRgbF(float(out[0]), float(out[1]), float(out[2]), colour.alphaF());
}

QImage simulate(const QImage& image, Vision vision)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // The identity matrix would give the same picture, so the per-pixel loop is skipped.
    if (vision == Vision::normal)
        return out;
    for (int y = 0; y < out.height(); ++y) {
        // Format_ARGB32 holds one straight-alpha QRgb per pixel, so a scan line can be read as
        // width QRgb values. The converted copy is rewritten in place.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = simulate(QColor::fromRgba(line[x]), vision).rgba();
    }
    return out;
}

// Linear sRGB goes to XYZ, then X and Z are divided by the D65 white. White therefore gives x = y
// = z = 1, which yields L* 100 and a* = b* = 0.
Lab to_lab(const QColor& colour)
{
    const auto [r, g, b] = linear_rgb(colour);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // Above (6/29)^3 the cube root is used. Below it a straight line takes over that meets the
    // cube root smoothly at the threshold, avoiding its steep slope near zero.
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// The a* axis is first stretched by g for low-chroma pairs. The lightness, chroma and hue
// differences are then divided by sl, sc and sh, and rt adds a cross term between chroma and hue.
// Identical colours give 0.
double delta_e_2000(const Lab& x, const Lab& y)
{
    constexpr double pi = std::numbers::pi;
    auto degrees = [](double rad) { return rad * 180.0 / pi; };
    auto radians = [](double deg) { return deg * pi / 180.0; };

    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double c_mean = (c1 + c2) / 2;
    const double c7 = std::pow(c_mean, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
    // The hue is in degrees, 0..360. A grey (a = b = 0) is given hue 0 explicitly.
    auto hue = [&](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double hp1 = hue(x.b, a1), hp2 = hue(y.b, a2);

    const double dl = y.l - x.l;
    const double dc = cp2 - cp1;
    double dh = 0;
    // When either chroma is zero the hue difference is taken as 0, so a grey differs from another
    // colour only in lightness and chroma.
    if (cp1 * cp2 != 0) {
        // This wraps the difference into -180..180. For hues 350 and 10, dh = -340 becomes +20.
        dh = hp2 - hp1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double l_mean = (x.l + y.l) / 2;
    const double cp_mean = (cp1 + cp2) / 2;
    double hp_mean = hp1 + hp2;
    // This finds the mean across the 0/360 seam. For 350 and 10 the sum is 360 and the gap is 340,
    // so the mean is (360 - 360) / 2 = 0. If a chroma is zero, the plain sum stands, which is the
    // other hue.
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180)
            hp_mean /= 2;
        else
            hp_mean = (hp_mean < 360) ? (hp_mean + 360) / 2 : (hp_mean - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hp_mean - 30)) + 0.24 * std::cos(radians(2 * hp_mean)) +
                     0.32 * std::cos(radians(3 * hp_mean + 6)) - 0.20 * std::cos(radians(4 * hp_mean - 63));
    // d_theta peaks at 30 degrees for a mean hue of 275 and falls off within about 25 degrees
    // either side. It feeds rt.
    const double d_theta = 30 * std::exp(-std::pow((hp_mean - 275) / 25, 2));
    const double cp7 = std::pow(cp_mean, 7);
    const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double l50 = (l_mean - 50) * (l_mean - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * cp_mean;
    const double sh = 1 + 0.015 * cp_mean * t;
    const double rt = -std::sin(radians(2 * d_theta)) * rc;

    const double tl = dl / sl, tc = dc / sc, th = dH / sh;
    // The rt * tc * th term is the only one that can lower the result, and only when chroma and
    // hue differences have opposite signs relative to rt.
    return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

}  // namespace lumbra::art
