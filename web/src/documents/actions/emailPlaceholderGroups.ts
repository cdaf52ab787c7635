// The merge fields of a document e-mail: the client inserts the tokens, the service fills them in.

import { translate } from "../../foundation/i18n/i18n";
import type { PlaceholderGroup } from "../../foundation/ui/RichTextEditor";

export function emailPlaceholderGroups(): PlaceholderGroup[] {
  const t = translate;
  return [
    {
      label: t("label.customer", "Customer"),
      items: [
        { label: t("label.customer_name", "Customer name"), value: "[customerName]" },
        { label: t("label.contact_first_name", "Contact first name"), value: "[customerContactFirstName]" },
        { label: t("label.contact_full_name", "Contact full name"), value: "[customerContactFullName]" },
        { label: t("label.salutation", "Salutation"), value: "[accountContactSalutation]" },
        { label: t("label.customer_email_address", "Customer email"), value: "[customerEmail]" },
        { label: t("label.customer_number", "Customer Number"), value: "[customerNumber]" },
      ],
    },
    {
      label: t("label.document", "Document"),
      items: [
        { label: t("label.document_number", "Document number"), value: "[documentNumber]" },
        { label: t("label.document_date", "Document date"), value: "[documentDate]" },
        { label: t("label.expiry_date", "Expiry date"), value: "[documentDateExpire]" },
        { label: t("label.amount_vat", "{{tax}} amount"), value: "[documentAmountVat]" },
        { label: t("label.pdf_link", "PDF link"), value: "[documentUrlPdf]" },
        { label: t("label.payment_link", "Payment link"), value: "[documentPaymentUrl]" },
        { label: t("label.approval_link", "Approval link"), value: "[documentApprovalUrl]" },
      ],
    },
    {
      label: t("label.your_company", "Your company"),
      items: [
        { label: t("label.company_name", "Company Name"), value: "[accountName]" },
        { label: t("label.company_vat_number", "Company tax number"), value: "[companyVatNumber]" },
      ],
    },
    {
      label: t("label.date", "Date"),
      items: [
        { label: t("label.day", "Day"), value: "[day]" },
        { label: t("label.month", "Month"), value: "[month]" },
        { label: t("label.year", "Year"), value: "[year]" },
      ],
    },
  ];
}
