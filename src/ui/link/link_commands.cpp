// The Radio menu: "&Get data from..." (106), "&Send data to..." (107), "&Com port setup..." (108)
// and "Create &Template..." (109), each with its preparation. "Test &cable..." (157) lives with
// its dialog (cable_test_dialog.cpp).
#include "core/document/settings.h"
#include "core/link/radio_commands.h"
#include "ui/app/app_state.h"
#include "ui/app/document_commands.h"
#include "ui/app/document_runner.h"
#include "ui/app/message_seam.h"
#include "ui/link/create_template_dialog.h"
#include "ui/link/link_port.h"
#include "ui/link/receive_dialog.h"
#include "ui/link/send_dialog.h"

namespace zq4 {

namespace {

// Get data from and Create Template: a new document first; the data become the document only
// when everything succeeded, and then it counts as changed.
void ReceiveCommand(ProgramState& state, QWidget* owner, bool createTemplate) {
  if (!QuerySave(state, owner))
    return;
  NewDocument(state);
  if (!EnsurePortOpen(state, owner))
    return;
  RunDocumentCommand(state, link::ReceiveCommand([&](RadioDataFile& wc) {
                       if (!ReceiveDialog(owner, state.port, wc).Receive())
                         return false;
                       if (!createTemplate)
                         return true;
                       if (!CreateTemplateDialog(owner, state).Create())
                         return false;
                       ShowMessages(owner, WriteTemplateFileSetting(state.settings).messages);
                       return true;
                     }));
}

void SendCommand(ProgramState& state, QWidget* owner) {
  RunDocumentCommand(state, link::SendCommand([&](RadioDataFile& wc) {
                       return EnsurePortOpen(state, owner) && SendImage(owner, state, wc);
                     }));
}

const CommandRegistration kGetData{Command::GetData, [](ProgramState& state, QWidget* owner, int) {
                                     ReceiveCommand(state, owner, false);
                                   }};
const CommandRegistration kSendData{
    Command::SendData, [](ProgramState& state, QWidget* owner, int) { SendCommand(state, owner); }};
const CommandRegistration kPortSetup{Command::PortSetup, [](ProgramState& state, QWidget* owner,
                                                            int) { RunSetupPort(state, owner); }};
const CommandRegistration kTemplate{
    Command::CreateTemplate,
    [](ProgramState& state, QWidget* owner, int) { ReceiveCommand(state, owner, true); }};

}  // namespace

}  // namespace zq4
