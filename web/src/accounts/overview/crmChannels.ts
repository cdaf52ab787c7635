import type { CrmKind } from "../api/accountOverview";
import type { ActivityKind } from "../model/activityKinds";

/** The channels the account overview lists and logs, with their icons and labels. */
export const crmChannels: Array<{
  key: CrmKind;
  kind: ActivityKind;
  icon: string;
  labelKey: string;
  label: string;
}> = [
  { key: "calls", kind: "call", icon: "fa-phone", labelKey: "label.calls", label: "Calls" },
  { key: "emails", kind: "email", icon: "fa-envelope", labelKey: "label.emails", label: "Emails" },
  { key: "meetings", kind: "meeting", icon: "fa-handshake", labelKey: "label.meetings", label: "Meetings" },
  { key: "sms", kind: "sms", icon: "fa-comment", labelKey: "label.sms", label: "SMS" },
  { key: "whatsapp", kind: "whatsapp", icon: "fa-comments", labelKey: "label.whatsapp", label: "WhatsApp" },
];
