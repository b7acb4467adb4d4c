#pragma once

#include "core/shell.h"
#include "platform/shell/cloud_storage.h"

/// A cloud account that needs no server. Each function does a shell's part of one request, and sends the callbacks.
namespace quillan::local_account {

void signIn();
/// Takes the arguments of "readDataFromDocument". The answer holds the requested keys that the document has.
void readDocument(CloudStorage& cloud, const ShellArguments& arguments);
/// Takes the arguments of "addDataToDocument".
bool writeDocument(CloudStorage& cloud, const ShellArguments& arguments);

} // namespace quillan::local_account
