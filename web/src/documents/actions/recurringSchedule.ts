// The recurring schedule a stored document carries, as the schedule dialog starts from it, so that
// saving it unchanged keeps it.

import type { RecurringSchedule } from "../api/documentLifecycle";
import type { SalesDocumentAnswer } from "../api/documentSchemas";

export function recurringScheduleOf(document: SalesDocumentAnswer): Partial<RecurringSchedule> {
  return {
    recurringCycle: document.recurringCycle ?? 0,
    recurringSendFrom: document.recurringSendFrom || null,
    recurringSendTo: document.recurringSendTo || null,
    ...(typeof document.useLatestCustomerInfo === "boolean"
      ? { useLatestCustomerInfo: document.useLatestCustomerInfo }
      : {}),
    ...(typeof document.useLatestProductInfo === "boolean"
      ? { useLatestProductInfo: document.useLatestProductInfo }
      : {}),
  };
}
