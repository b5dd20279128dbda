#include "ui/app/document_runner.h"

#include "ui/app/main_window.h"
#include "ui/view/main_view.h"

namespace zq4 {

WorkingCopyResult RunDocumentCommand(EditedDocument& document, const WorkingCopyCommand& command) {
  WorkingCopyResult result = RunOnWorkingCopy(document, command);
  ShowDocument();
  return result;
}

void ShowDocument() {
  RefreshMainView();
  UpdateMainWindowTitle();
}

}  // namespace zq4
