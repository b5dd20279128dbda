// The link dialogs' percentage bar (object name "progressBar"): a frame, the whole percent in the
// middle, blue text on white where empty and white on blue where filled. It repaints only when
// the percent or the filled width changed.
#pragma once

#include <QWidget>

namespace zq4 {

class ProgressBar : public QWidget {
 public:
  explicit ProgressBar(QWidget* parent = nullptr);
  // ProgressInit: the total, the value back at 0.
  void Init(long total);
  // ProgressSet.
  void Set(long value);
  int Percent() const { return percent_; }
  int Filled() const { return filled_; }
  QSize sizeHint() const override { return {240, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  long total_ = 1;
  long value_ = 0;
  int percent_ = 0;
  int filled_ = 0;
};

}  // namespace zq4
