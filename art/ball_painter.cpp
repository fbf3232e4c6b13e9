// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ball_painter.h"

#include "ball_colours.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace lumbra::art {

namespace {

// This is the ball's own coordinate square. Each ball layer draws into it after paint_ball has
// scaled the painter by the pose radii.
const QRectF unit_circle(-1, -1, 2, 2);

}  // namespace

void paint_contact_shadow(QPainter& painter, const BallPose& pose)
{
    painter.save();
    // The lift is normalised so that 5 px or more counts as fully lifted. The top of the hop (lift
    // 4.6) gives 0.92.
    const qreal height = std::clamp(pose.lift / 5.0, 0.0, 1.0);
    // The shadow narrows from 0.95 of the radius at rest to 0.70 at full height.
    const qreal half_width = pose.radius_x * (0.95 - 0.25 * height);
    // The shadow fades with height, and for small stones with their size. A dot at scale 0.16 gets
    // min(1, 0.16 + 0.3) = 0.46, and from scale 0.7 on the second factor is 1. radius_x includes
    // the stretch, so the squashed frame is also capped at 1.
    const qreal strength = (1.0 - 0.55 * height) * std::min(1.0, pose.radius_x / ball_radius + 0.3);
    // y is the floor line, not the stone's centre, so the shadow stays on the floor while the
    // stone hops. It is shifted 1 px to the right.
    painter.translate(pose.centre.x() + 1.0, floor_y);
    // The vertical half-size is 0.3 of the width, but never under 1.2, so the shadow of a dot
    // keeps some height.
    painter.scale(half_width, std::max(1.2, half_width * 0.3));
    QRadialGradient shade(QPointF(0, 0), 1.0);
    shade.setColorAt(0.0, QColor(0, 0, 0, int(120 * strength)));
    shade.setColorAt(0.45, QColor(0, 0, 0, int(70 * strength)));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(unit_circle);
    // Restoring here undoes this translate and scale, so paint_ball's own transform starts again
    // from the caller's coordinates.
    painter.restore();
}

void paint_ball_body(QPainter& painter, const QColor& base)
{
    // The focal point sits up and to the left, so the brightest stop lies there. The stops run
    // from base lightened by white to base darkened by 62% black at the rim.
    QRadialGradient body(QPointF(0, 0), 1.0, QPointF(-0.38, -0.45));
    body.setColorAt(0.0, mix(base, Qt::white, 0.55));
    body.setColorAt(0.30, mix(base, Qt::white, 0.12));
    body.setColorAt(0.62, base);
    body.setColorAt(0.90, mix(base, Qt::black, 0.45));
    body.setColorAt(1.0, mix(base, Qt::black, 0.62));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(unit_circle);
}

void paint_ball_gloss(QPainter& painter)
{
    painter.save();
    QPainterPath circle;
    circle.addEllipse(unit_circle);
    // The clip keeps the floor bounce and the gloss inside the circle. IntersectClip keeps any
    // clip the caller has already set.
    painter.setClipPath(circle, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);

    // Light thrown back from the floor brightens the lower edge a little.
    QRadialGradient bounce(QPointF(0.1, 1.05), 0.75);
    bounce.setColorAt(0.0, QColor(255, 255, 255, 70));
    bounce.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(bounce);
    painter.drawEllipse(unit_circle);

    // The glossy window of the light source.
    painter.save();
    painter.translate(-0.34, -0.5);
    painter.rotate(-32);
    QRadialGradient gloss(QPointF(0, 0), 1.0);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 235));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The calls run translate, rotate, then scale. This squashes the highlight along its own
    // turned axes rather than the picture's.
    painter.scale(0.46, 0.28);
    painter.setBrush(gloss);
    painter.drawEllipse(unit_circle);
    painter.restore();

    // A sharp glint in it.
    QRadialGradient glint(QPointF(-0.40, -0.52), 0.13);
    glint.setColorAt(0.0, QColor(255, 255, 255, 255));
    glint.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(glint);
    painter.drawEllipse(QPointF(-0.40, -0.52), 0.13, 0.13);
    painter.restore();

    // A thin dark edge keeps the ball apart from the tile.
    painter.save();
    // The width is in ball units, so the edge scales with the ball: 0.05 is 0.75 px at radius 15.
    QPen edge(QColor(0, 0, 0, 90), 0.05);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    // The radius is 0.975 so that the half-width of the stroke (0.025) puts its outer side exactly
    // on the unit circle.
    painter.drawEllipse(QRectF(-0.975, -0.975, 1.95, 1.95));
    painter.restore();
}

void paint_ball(QPainter& painter, const BallPose& pose, const BallLayer& body, const BallLayer& mark)
{
    // The shadow is painted first and outside the save, because it places itself from the pose and
    // the floor line rather than from the ball's unit square.
    paint_contact_shadow(painter, pose);
    painter.save();
    painter.translate(pose.centre);
    // From here on the unit circle maps onto the pose's ellipse, so a squash stretches body, mark
    // and gloss alike. The gloss comes last so that it lies over any mark.
    painter.scale(pose.radius_x, pose.radius_y);
    body(painter);
    if (mark)
        mark(painter);
    paint_ball_gloss(painter);
    painter.restore();
}

void paint_resting_ball(QPainter& painter, QPointF centre, qreal radius, const QColor& base)
{
    // Frame 5 is the resting pose. ball_pose gives centre (20, 35.5 - 15 = 20.5) with both radii
    // 15.
    const BallPose pose = ball_pose(5);
    const qreal scale = radius / ball_radius;
    painter.save();
    // Translating by centre - pose.centre * scale and then scaling sends each point p to centre +
    // (p - pose.centre) * scale. The pose's centre therefore lands on `centre`. A radius of 7.5
    // gives scale 0.5, which halves the shadow as well.
    painter.translate(centre - pose.centre * scale);
    painter.scale(scale, scale);
    paint_ball(painter, pose, [&base](QPainter& p) { paint_ball_body(p, base); });
    painter.restore();
}

}  // namespace lumbra::art
