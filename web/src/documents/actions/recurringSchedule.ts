// The recurring schedule a stored document carries, as the schedule dialog starts from it, so that
// saving it unchanged keeps it; and the editor's form taking a schedule saved from the dialog.

import type { RecurringSchedule } from "../api/documentLifecycle";
import type { SalesDocumentAnswer } from "../api/documentSchemas";
import type { DocumentForm } from "../model/documentForm";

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

/** The form with the schedule the service now holds, so that the form's next save sends it again. */
export function withRecurringSchedule(form: DocumentForm, schedule: RecurringSchedule): DocumentForm {
  return {
    ...form,
    recurringCycle: schedule.recurringCycle,
    recurringSendFrom: schedule.recurringSendFrom,
    recurringSendTo: schedule.recurringSendTo,
  };
}
