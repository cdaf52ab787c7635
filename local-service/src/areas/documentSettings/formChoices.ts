import { recordsOf } from "./store.js";

const text = (value: unknown) => (typeof value === "string" ? value : "");

/** The terms, workflow statuses and e-mail templates the document editor offers for one type. */
export function documentSettingChoices(type: string) {
  const named = (kind: "paymentTerms" | "deliveryTerms") =>
    recordsOf(kind).map((term) => ({ id: String(term.id), name: text(term.name) }));
  return {
    paymentTerms: named("paymentTerms"),
    deliveryTerms: named("deliveryTerms"),
    documentTerms: recordsOf("documentTerms").map((term) => ({
      id: String(term.id),
      name: text(term.name),
      daysExpiry: typeof term.daysExpiry === "number" ? term.daysExpiry : null,
    })),
    workflowStatuses: recordsOf("workflowStatuses")
      .filter((status) => status.isDisabled !== true && (status.type === type || status.type === "xx"))
      .map((status) => ({ id: String(status.id), name: text(status.status) })),
    emailTemplates: recordsOf("emailSettings")
      .filter((setting) => setting.documentType === type)
      .map((setting) => ({ id: String(setting.id), name: text(setting.name) })),
  };
}
