import { translate } from "../../foundation/i18n/i18n";
import type { PlaceholderGroup } from "../../foundation/ui/RichTextEditor";

/** The merge fields of the approval e-mail; the service fills them in when it sends. */
export function approvalEmailFields(): PlaceholderGroup {
  return {
    label: translate("label.approval", "Approval"),
    items: [
      { label: translate("label.timesheet_link", "Approval link"), value: "[timesheetLink]" },
      { label: translate("label.customer_name", "Customer name"), value: "[customerName]" },
      { label: translate("label.your_name", "Your name"), value: "[employeeName]" },
      { label: translate("label.company_name", "Company name"), value: "[companyName]" },
      { label: translate("label.email_address", "Email address"), value: "[emailAddress]" },
      { label: translate("label.phone_number", "Phone number"), value: "[phoneNumber]" },
    ],
  };
}
