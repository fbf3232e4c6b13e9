// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dynamite_painter.h"

#include "ball_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace lumbra::art {

namespace {

// Draws the dynamite stone and its four-stage blast with QPainter, in coordinates centred on the
// origin that the public functions then translate and scale into place. paint_dynamite takes the
// same BallPose as a ball, so the stick moves and squashes like one. paint_stick lays out the
// fuse, body, label and shine, and finishes with paint_spark at the fuse tip. paint_blast seeds
// one Scatter per stage and passes it through paint_smoke and paint_embers in turn, so every
// random value depends on the order of calls within a stage. burst supplies the star shapes for
// both the spark and the flash.
constexpr qreal degrees = std::numbers::pi / 180.0;

// A star of `rays` points between two radii, turned by `turn` degrees.
QPainterPath burst(int rays, qreal outer, qreal inner, qreal turn, qreal wobble = 0)
{
    QPainterPath path;
    // Walks 2*rays vertices 180/rays degrees apart, so the last one lands one step short of the
    // first and closeSubpath joins them; even i take the outer radius and odd i the inner one.
    for (int i = 0; i < rays * 2; ++i) {
        qreal r = (i % 2 == 0) ? outer : inner;
        // Every other tip (i = 2, 6, 10 ...) is shortened by the fraction wobble. For rays 6,
        // wobble 0.3 and outer 4.2, the tips at i 2, 6 and 10 reach 2.94 instead of 4.2, which
        // gives an uneven star.
        if (i % 4 == 2)
            r *= 1.0 - wobble;
        const qreal angle = (turn + 180.0 * i / rays) * degrees;
        const QPointF point(r * std::cos(angle), r * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void paint_spark(QPainter& painter, QPointF at, int frame)
{
    // save/restore keeps the translation and brushes local, so the caller's transform is unchanged
    // afterwards.
    painter.save();
    painter.translate(at);
    QRadialGradient glow(QPointF(0, 0), 5.5);
    glow.setColorAt(0.0, QColor(255, 250, 210, 230));
    glow.setColorAt(0.4, QColor(255, 190, 60, 150));
    glow.setColorAt(1.0, QColor(255, 120, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(0, 0), 5.5, 5.5);
    // (frame * 7) % 3 cycles through 0, 1 and 2 as the frame rises, giving a size of 1.0, 1.15 or
    // 1.3. Frame 1 gives 1.15 and an outer ray of 4.83. Together with the turn of frame * 23
    // degrees, this makes the spark flicker.
    const qreal size = 1.0 + 0.15 * ((frame * 7) % 3);
    painter.setBrush(QColor(255, 214, 80));
    painter.drawPath(burst(6, 4.2 * size, 1.3, frame * 23.0, 0.3));
    painter.setBrush(QColor(255, 255, 235));
    painter.drawEllipse(QPointF(0, 0), 1.4, 1.4);
    painter.restore();
}

void paint_stick(QPainter& painter, int frame)
{
    // Drawn lying along the x axis around the origin, then turned.
    constexpr qreal half_length = 12.5;
    constexpr qreal half_width = 5.2;
    painter.save();
    // Everything below, the spark included, is drawn in this turned frame, so the fuse tip and the
    // spark stay attached to the stick.
    painter.rotate(-28);

    // The fuse leaves the left cap and curls up.
    QPainterPath fuse;
    const QPointF fuse_tip(-half_length + 3.0, -13.5);
    // The fuse starts inside the body rectangle (x = -12, while the body's left edge is at -12.5)
    // and is drawn first, so the body painted next hides its root.
    fuse.moveTo(-half_length + 0.5, -1.0);
    fuse.cubicTo(-half_length - 4.0, -3.0, -half_length - 3.0, -11.0, fuse_tip.x(), fuse_tip.y());
    painter.setPen(QPen(QColor(0x3a, 0x2c, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(fuse);
    painter.setPen(QPen(QColor(0x8a, 0x74, 0x5a), 0.6, Qt::SolidLine, Qt::RoundCap));
    // A thinner, lighter copy offset up and to the left reads as a highlight on the cord.
    painter.drawPath(fuse.translated(-0.3, -0.3));

    // The body spans 25 by 10.4 units around the origin; the vertical gradient runs from a light
    // top to a dark bottom to suggest a cylinder.
    const QRectF body(-half_length, -half_width, 2 * half_length, 2 * half_width);
    QLinearGradient round(0, -half_width, 0, half_width);
    round.setColorAt(0.0, QColor(0xff, 0x86, 0x70));
    round.setColorAt(0.25, QColor(0xe8, 0x30, 0x22));
    round.setColorAt(0.7, QColor(0xb0, 0x16, 0x10));
    round.setColorAt(1.0, QColor(0x5c, 0x08, 0x06));
    QPainterPath body_path;
    body_path.addRoundedRect(body, 2.2, 2.2);
    painter.setPen(QPen(QColor(0x4a, 0x06, 0x04), 0.7));
    painter.setBrush(round);
    painter.drawPath(body_path);

    // The paper label round the middle.
    QLinearGradient paper(0, -half_width, 0, half_width);
    paper.setColorAt(0.0, QColor(0xff, 0xf6, 0xdc));
    paper.setColorAt(0.3, QColor(0xf0, 0xe0, 0xb4));
    paper.setColorAt(1.0, QColor(0x9a, 0x86, 0x5c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    // The label is 8 wide, from x -4 to 4, and inset 0.35 at top and bottom so the body's outline
    // stays visible.
    painter.drawRect(QRectF(-4.0, -half_width + 0.35, 8.0, 2 * half_width - 0.7));
    painter.setPen(QPen(QColor(0x5a, 0x10, 0x08), 0.9));
    for (qreal y : {-2.0, 0.0, 2.0})
        painter.drawLine(QPointF(-2.4, y), QPointF(2.4, y));

    // The shine along the top of the stick.
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
    // The shine stops at x -5.5 and resumes at 5.5, a gap wider than the label, so it never
    // crosses the paper.
    painter.drawLine(QPointF(-half_length + 2.5, -half_width + 1.8), QPointF(-5.5, -half_width + 1.8));
    painter.drawLine(QPointF(5.5, -half_width + 1.8), QPointF(half_length - 2.5, -half_width + 1.8));

    // The spark is drawn last so it sits over the fuse tip.
    paint_spark(painter, fuse_tip, frame);
    painter.restore();
}

// Small pseudo-random numbers, the same on every build.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed) {}
    qreal next()
    {
        // A linear congruential step; unsigned arithmetic wraps, so the sequence for a given seed
        // is fixed.
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits and divides by 2^24, which gives a value in [0, 1) when unsigned is
        // 32 bits.
        return qreal(state_ >> 8) / qreal(1u << 24);
    }

private:
    unsigned state_;
};

void paint_fireball(QPainter& painter, qreal radius, qreal heat, int alpha)
{
    QRadialGradient fire(QPointF(0, 0), radius);
    fire.setColorAt(0.0, QColor(255, 255, 240, alpha));
    // heat moves the yellow stop: 1.0 puts it at 0.25, 1.2 at 0.3 and 0.8 at 0.2.
    fire.setColorAt(0.25 * heat, QColor(255, 236, 120, alpha));
    // The outer stops fade by integer arithmetic: alpha 210 gives 189 and 126, and the edge is
    // fully transparent.
    fire.setColorAt(0.55, QColor(255, 150, 30, alpha * 9 / 10));
    fire.setColorAt(0.8, QColor(220, 60, 20, alpha * 6 / 10));
    fire.setColorAt(1.0, QColor(160, 30, 10, 0));
    painter.setBrush(fire);
    // Uses whatever pen is currently set; paint_blast sets Qt::NoPen before calling.
    painter.drawEllipse(QPointF(0, 0), radius, radius);
}

void paint_smoke(QPainter& painter, Scatter& scatter, int puffs, qreal spread, qreal size, int alpha)
{
    for (int i = 0; i < puffs; ++i) {
        // Puffs sit evenly around the circle, each jittered by up to 30 degrees. Each puff draws
        // three numbers from scatter in a fixed order, so changing that order moves every later
        // puff and ember of the stage.
        const qreal angle = (360.0 * i / puffs + 30.0 * scatter.next()) * degrees;
        const qreal distance = spread * (0.6 + 0.4 * scatter.next());
        // The distance is 60 to 100 percent of spread, and the whole ring is lifted by 2 units.
        const QPointF at(distance * std::cos(angle), distance * std::sin(angle) - 2.0);
        const qreal r = size * (0.7 + 0.5 * scatter.next());
        // The gradient's centre sits 0.3 r up and to the left of the puff and reaches out to 1.2
        // r, so the light grey side faces up-left.
        QRadialGradient puff(at - QPointF(r * 0.3, r * 0.3), r * 1.2);
        puff.setColorAt(0.0, QColor(0xb8, 0xb4, 0xae, alpha));
        puff.setColorAt(0.6, QColor(0x6c, 0x68, 0x64, alpha * 8 / 10));
        puff.setColorAt(1.0, QColor(0x40, 0x3c, 0x3a, 0));
        painter.setBrush(puff);
        painter.drawEllipse(at, r, r);
    }
}

void paint_embers(QPainter& painter, Scatter& scatter, int count, qreal from, qreal to, qreal size)
{
    for (int i = 0; i < count; ++i) {
        // Each ember takes three numbers: an angle anywhere on the circle, a distance between from
        // and to, and a green channel of 200 to 249.
        const qreal angle = 360.0 * scatter.next() * degrees;
        const qreal distance = from + (to - from) * scatter.next();
        const QPointF at(distance * std::cos(angle), distance * std::sin(angle));
        painter.setBrush(QColor(255, 200 + int(50 * scatter.next()), 90, 230));
        painter.drawEllipse(at, size, size);
    }
}

}  // namespace

void paint_dynamite(QPainter& painter, int frame)
{
    // The contact shadow uses the ball's pose, narrowed to 85 percent of its width.
    const BallPose pose = ball_pose(frame);
    BallPose shadow = pose;
    shadow.radius_x *= 0.85;
    paint_contact_shadow(painter, shadow);
    painter.save();
    // Both the (2, 2.5) offset and the scale follow the pose's radii divided by ball_radius, so
    // the stick stretches and squashes with the ball's pose for `frame`.
    painter.translate(pose.centre + QPointF(2.0, 2.5) * (pose.radius_y / ball_radius));
    painter.scale(pose.radius_x / ball_radius, pose.radius_y / ball_radius);
    paint_stick(painter, frame);
    painter.restore();
}

void paint_blast(QPainter& painter, int stage)
{
    assert(stage >= 0 && stage < blast_stage_count);
    painter.save();
    // The clip keeps rays and embers inside a 40 by 40 square. The origin moves to (20, 21), so
    // the shapes sit centred just below the middle.
    painter.setClipRect(QRectF(0, 0, 40, 40));
    painter.translate(20, 21);
    painter.setPen(Qt::NoPen);
    // Each stage has a fixed seed (stage 2 gives 269), so a stage looks the same on every call.
    Scatter scatter(7u + unsigned(stage) * 131u);
    switch (stage) {
    case 0:  // the flash
        painter.setBrush(QColor(255, 200, 60, 200));
        painter.drawPath(burst(8, 15, 5, 10, 0.35));
        painter.setBrush(QColor(255, 250, 200, 240));
        painter.drawPath(burst(8, 9, 3.5, 32, 0.2));
        paint_fireball(painter, 8, 1.0, 255);
        break;
    case 1:  // the fireball
        painter.setBrush(QColor(255, 140, 30, 190));
        painter.drawPath(burst(11, 20, 11, 4, 0.25));
        paint_fireball(painter, 16, 1.2, 255);
        paint_embers(painter, scatter, 10, 14, 19, 0.9);
        break;
    case 2:  // fire breaking up into smoke
        // Smoke goes first so the shrinking fireball and the embers cover it.
        paint_smoke(painter, scatter, 7, 10, 7, 200);
        paint_fireball(painter, 12, 0.8, 210);
        paint_embers(painter, scatter, 14, 12, 19, 0.8);
        break;
    // Reached for stage 3: fainter smoke spread wider, and only five small embers.
    default:  // the smoke clears
        paint_smoke(painter, scatter, 6, 13, 6, 120);
        paint_embers(painter, scatter, 5, 10, 18, 0.6);
        break;
    }
    painter.restore();
}

}  // namespace lumbra::art
