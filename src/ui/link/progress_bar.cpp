/*
 * Draws a percentage bar from the last value set, keeping the percent and filled width so that
 * painting computes neither.
 */
#include "ui/link/progress_bar.h"

#include <QPainter>

#include "core/link/link_step.h"

namespace zq4 {

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {
  // Qt does not erase the background now, so paintEvent must cover the whole area with its frame
  // and white fill.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumHeight(18);
}

void ProgressBar::Init(long total) {
  // A total of zero or less becomes 1, so the percentage never has a zero divisor.
  total_ = total > 0 ? total : 1;
  value_ = 0;
  percent_ = 0;
  filled_ = 0;
  update();
}

void ProgressBar::Set(long value) {
  value_ = value;
  int percent = link::ProgressPercent(value, total_);
  int filled = link::ProgressFilled(width() - 2, percent);
  if (percent == percent_ && filled == filled_)
    return;
  percent_ = percent;
  filled_ = filled;
  update();
}

void ProgressBar::resizeEvent(QResizeEvent*) {
  filled_ = link::ProgressFilled(width() - 2, percent_);
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect inner(1, 1, width() - 2, height() - 2);
  const QString text = QStringLiteral("%1%").arg(percent_);
  const QColor blue(0, 0, 255);
  p.setPen(Qt::black);
  p.drawRect(0, 0, width() - 1, height() - 1);
  p.fillRect(inner, Qt::white);
  p.setPen(blue);
  p.drawText(inner, Qt::AlignCenter, text);
  if (filled_ > 0) {
    const QRect bar(1, 1, filled_, height() - 2);
    // The same text is drawn again in the same place, but the clip lets white show only over the
    // blue part.
    p.setClipRect(bar);
    p.fillRect(bar, blue);
    p.setPen(Qt::white);
    p.drawText(inner, Qt::AlignCenter, text);
  }
}

}  // namespace zq4
