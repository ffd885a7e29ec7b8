#pragma once

// Asks the app's Java activity to open its web view. Does nothing when the activity or its
// methods cannot be found (as on the desktop without a Java side).
void openActivityWebView();
