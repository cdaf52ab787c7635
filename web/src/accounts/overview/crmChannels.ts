import type { CrmKind } from "../api/accountOverview";

/** The channels activities are logged on, with their icons and labels. */
export const crmChannels: Array<{ kind: CrmKind; icon: string; labelKey: string; label: string }> = [
  { kind: "calls", icon: "fa-phone", labelKey: "label.calls", label: "Calls" },
  { kind: "emails", icon: "fa-envelope", labelKey: "label.emails", label: "Emails" },
  { kind: "meetings", icon: "fa-handshake", labelKey: "label.meetings", label: "Meetings" },
  { kind: "sms", icon: "fa-comment", labelKey: "label.sms", label: "SMS" },
  { kind: "whatsapp", icon: "fa-comments", labelKey: "label.whatsapp", label: "WhatsApp" },
];
