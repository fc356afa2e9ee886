// The engine's profiling stopwatch and its report.
#include "engine/stopwatch.h"

#include <string>

#include "engine/message_box.h"
#include "engine/range_check.h"
#include "engine/texts.h"
#include "platform/errors.h"
#include "platform/tick.h"

// Adds up milliseconds per slot and reports them as shares of the time since the start.
// startStopwatch has to run first, because it sets the start tick and the count that the report
// loops over. Slot 0's mark is that start tick, so marking slot 0 later shortens the reported
// total.
TVTLTimer stopwatch;

void stopwatchSlotError(int32_t slot, const char* where) {
  throw ERangeError(std::string(where) + ": slot " + std::to_string(slot) + " is not 0..20");
}

void stopwatchOverflowError(int32_t slot) {
  throw ERangeError("stopwatchElapsed: the total of slot " + std::to_string(slot) + " overflows");
}

void startStopwatch(int32_t count) {
  if (count < 0 || count > kStopwatchSlots)
    throw ERangeError("startStopwatch: slot count " + std::to_string(count) + " is not 0..20");
  stopwatch.starts[0] = getTickCount();
  stopwatch.count = count;
  // Only the slots in use are cleared; names and old marks outlive a restart.
  for (int i = 1; i <= count; ++i) stopwatch.totals[i] = 0;
}

std::string stopwatchReportText(uint32_t now) {
  const uint32_t total = tickDiff(now, stopwatch.starts[0]);
  std::string text = "Zeit gesamt: " + std::to_string(total) + " ms";
  // Each share is rounded by itself, so the shares need not add up to 100: 250 of 1000 ms gives 25
  // %.
  for (int i = 1; i <= stopwatch.count; ++i) {
    // No time since the start gives every slot 0 % rather than a division by zero.
    const int32_t share = total == 0 ? 0 : roundEven(double(stopwatch.totals[i]) / double(total) * 100.0);
    text += "\n\rNr. " + std::to_string(i) + " " + stopwatch.names[i] + ": " + std::to_string(share) + " %";
  }
  return text;
}

void showStopwatchReport() {
  showMessage(stopwatchReportText(getTickCount()), lookupText("f_dialog_spielergebnis"), kBoxOk,
              "!" + lookupText("f_dialog_weiter"), kBoxLayoutStandard);
}
