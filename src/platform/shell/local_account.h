#pragma once

#include "core/shell.h"
#include "platform/shell/cloud_storage.h"

/// A cloud account that needs no server. Each function does a shell's part of one request, and sends the callbacks.
namespace quillan::local_account {

void signIn();
/// Takes the arguments of "readDataFromDocument". The answer holds all that the document has: the game keeps only what
/// belongs there, whichever shell answers.
void readDocument(CloudStorage& cloud, const ShellArguments& arguments);
/// Takes the arguments of "addDataToDocument".
bool writeDocument(CloudStorage& cloud, const ShellArguments& arguments);

} // namespace quillan::local_account
