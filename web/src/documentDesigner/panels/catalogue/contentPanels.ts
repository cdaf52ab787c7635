// The fields of the content panels, one list per block, in panel order.

import type { BankFormat } from "../../../shared/bankFormats/bankFormats";

type Content = Record<string, unknown>;
export type FieldContext = { content: Content; bank: BankFormat };

type Base = {
  key: string;
  labelKey: string;
  fallback: string;
  /** Shown only when this answers true. */
  when?: (context: FieldContext) => boolean;
  /** A caption that depends on the company (bank formats). */
  caption?: (context: FieldContext) => string;
};

export type ContentField =
  | (Base & { kind: "switch"; on: boolean })
  | (Base & {
      kind: "text" | "textarea" | "rich";
      placeholder?: string | ((context: FieldContext) => string);
    })
  | (Base & { kind: "select"; options: [string, string, string][]; initial: string })
  | (Base & { kind: "color"; initial: string })
  | (Base & { kind: "upload" })
  | (Base & { kind: "note" });

export type ContentPanelSpec = {
  blockId: string;
  infoSuffix: string;
  infoFallback: string;
  fields: ContentField[];
};

const sw = (key: string, labelKey: string, fallback: string, on = true): ContentField => ({
  kind: "switch",
  key,
  labelKey,
  fallback,
  on,
});
const text = (key: string, labelKey: string, fallback: string, placeholder?: string): ContentField => ({
  kind: "text",
  key,
  labelKey,
  fallback,
  placeholder,
});
/** A switch that shows a line and the text field for that line's label, both captioned alike. */
const shownWithLabel = (show: string, label: string, labelKey: string, caption: string): ContentField[] => [
  sw(show, labelKey, caption),
  text(label, labelKey, caption, caption),
];
const spec = (
  blockId: string,
  infoSuffix: string,
  infoFallback: string,
  fields: ContentField[],
): ContentPanelSpec => ({
  blockId,
  infoSuffix,
  infoFallback,
  fields,
});

const isOn = (content: Content, key: string) => content[key] !== false;

export const contentPanelSpecs: Record<string, ContentPanelSpec> = Object.fromEntries(
  [
    spec("companyAddress", "company_address", "Click a company address block on the canvas to edit it.", [
      sw("showName", "company_name", "Company name"),
      sw("showCountry", "country", "Country"),
      sw("showEmail", "email", "Email", false),
      sw("showPhone", "phone", "Phone", false),
      sw("showWebsite", "website", "Website", false),
      sw("showTaxNumber", "tax_number", "Tax number", false),
    ]),
    spec("signature", "signature", "Click a signature block on the canvas to edit it.", [
      { kind: "upload", key: "signatureImage", labelKey: "signature_image", fallback: "Signature image" },
      text("signatureLabel", "signature", "Signature label", "Signature"),
      text("name", "name", "Name"),
      text("title", "title", "Title"),
      text("placeLabel", "place", "Place label", "Place"),
      text("dateLabel", "date", "Date label", "Date"),
      sw("showLine", "show_signature_line", "Show signature line"),
    ]),
    spec("payment", "payment", "Click a payment block on the canvas to edit it.", [
      text("heading", "heading", "Heading", "Payment"),
      { kind: "rich", key: "instructions", labelKey: "payment_instructions", fallback: "Instructions" },
      text("bankDetails", "bank_details", "Bank / account details", "IBAN / account no."),
      text("methodsText", "accepted_methods", "Accepted methods", "Visa · Mastercard · PayPal"),
      sw("showMethods", "show_accepted_methods", "Show accepted methods"),
      sw("showOnlineLinks", "show_online_payment_links", "Show online payment links"),
    ]),
    spec("paymentAdvice", "payment_advice", "Click a payment advice block on the canvas to edit it.", [
      text("title", "title", "Title", "Payment advice"),
      text("amountEnclosedLabel", "amount_enclosed", "Amount enclosed label", "Amount Enclosed"),
      sw("showCutLine", "show_cut_line", "Show cut line"),
      sw("showCustomer", "customer", "Customer"),
      sw("showInvoiceNumber", "invoice_number", "Invoice number"),
      sw("showAmountDue", "amount_due", "Amount due"),
      sw("showDueDate", "due_date", "Due date"),
      sw("showAmountEnclosed", "amount_enclosed", "Amount enclosed"),
    ]),
    spec("amountDue", "amount_due", "Click an amount due block on the canvas to edit it.", [
      text("label", "label", "Label", "Amount Due"),
    ]),
    spec("qr", "qr", "Click a QR block on the canvas to edit it.", [
      {
        kind: "select",
        key: "dataSource",
        labelKey: "qr_data_source",
        fallback: "Data source",
        initial: "payLink",
        options: [
          ["payLink", "online_payment_link", "Online payment link"],
          ["upi", "qr_source_upi", "UPI (scan to pay)"],
          ["custom", "custom_text_url", "Custom text / URL"],
        ],
      },
      {
        kind: "note",
        key: "",
        labelKey: "qr_source_upi_help",
        fallback:
          "Built from your UPI ID and this document’s outstanding amount, so the resident types nothing. Set the UPI ID under Settings → Extensions. The block stays empty on documents that are not in rupees or have nothing left to pay.",
        when: ({ content }) => content.dataSource === "upi",
      },
      {
        ...text("data", "qr_data", "QR data", "https://example.com/pay or any text"),
        when: ({ content }) => content.dataSource === "custom",
      },
      text("caption", "caption", "Caption", "Scan to pay"),
    ]),
    spec("notes", "notes", "Click a notes block on the canvas to edit it.", [
      {
        kind: "note",
        key: "",
        labelKey: "document_design_notes_placeholders",
        fallback: "Placeholders like [documentNumber], [accountName] are filled in the PDF.",
      },
      { kind: "rich", key: "text", labelKey: "notes", fallback: "Notes" },
    ]),
    spec("contact", "contact", "Click a contact block on the canvas to edit it.", [
      text("heading", "heading", "Heading", "Questions?"),
      text("email", "email", "Email", "hello@example.com"),
      text("phone", "phone", "Phone", "+1 234 567"),
      text("website", "website", "Website", "www.example.com"),
      text("address", "address", "Address"),
    ]),
    spec("spacer", "spacer", "Click a spacer block on the canvas to edit it.", [
      sw("showRule", "show_divider_line", "Show divider line", false),
    ]),
    spec("bankDetails", "bank", "Click a bank details block on the canvas to edit it.", [
      text("heading", "heading", "Heading", "Bank details"),
      text("accountName", "account_name", "Account name"),
      { ...text("iban", "iban", "IBAN"), caption: ({ bank }) => bank.accountLabel },
      {
        kind: "text",
        key: "routingNumber",
        labelKey: "routing_number",
        fallback: "Routing code",
        caption: ({ bank }) => bank.routingLabel ?? "Routing code",
        placeholder: ({ bank }) => bank.routingExample ?? "",
        when: ({ bank }) => bank.routingLabel !== null,
      },
      { ...text("bic", "bic", "BIC / SWIFT"), caption: () => "BIC / SWIFT" },
      text("bankName", "bank_name", "Bank"),
    ]),
    spec("delivery", "delivery", "Click a delivery block on the canvas to edit it.", [
      text("heading", "heading", "Heading", "Delivery"),
      sw("showDate", "show_delivery_date", "Show delivery date"),
      text("method", "delivery_method", "Method"),
      text("tracking", "tracking", "Tracking"),
      text("incoterms", "incoterms", "Terms / incoterms"),
    ]),
    spec("taxSummary", "tax_summary", "Click a tax summary block on the canvas to edit it.", [
      text("title", "title", "Title", "Tax summary"),
    ]),
    spec("gstDetails", "gst", "Click a GST details block on the canvas to edit it.", [
      text("heading", "heading", "Heading", "GST details"),
      ...shownWithLabel("showSupplierGstin", "supplierLabel", "gst_supplier_gstin", "Supplier GSTIN"),
      ...shownWithLabel("showBuyerGstin", "buyerLabel", "gst_buyer_gstin", "Buyer GSTIN"),
      ...shownWithLabel("showPlaceOfSupply", "placeLabel", "gst_place_of_supply", "Place of supply"),
      ...shownWithLabel("showReverseCharge", "reverseLabel", "gst_reverse_charge", "Reverse charge"),
    ]),
    spec("projectRef", "project", "Click a project / reference block on the canvas to edit it.", [
      text("heading", "heading", "Heading", "Project / reference"),
      ...shownWithLabel("showProject", "projectLabel", "project", "Project"),
      ...shownWithLabel("showReference", "referenceLabel", "reference", "Reference"),
      ...shownWithLabel("showPoNumber", "poLabel", "po_number", "PO number"),
      ...shownWithLabel("showSpecification", "specificationLabel", "specification", "Specification"),
    ]),
    spec("approval", "approval", "Click an approval block on the canvas to edit it.", [
      text("title", "title", "Title", "Approval"),
      text("nameLabel", "approver_name", "Name label", "Name"),
      text("placeLabel", "approver_place", "Place label", "Place"),
      text("dateLabel", "approval_date", "Date label", "Date"),
    ]),
    spec("socialLinks", "social", "Click a social links block on the canvas to edit it.", [
      text("heading", "heading", "Heading", "Follow us"),
      text("website", "website", "Website", "www.example.com"),
      text("linkedin", "linkedin", "LinkedIn"),
      text("facebook", "facebook", "Facebook"),
      text("instagram", "instagram", "Instagram"),
      text("x", "x", "X"),
    ]),
    spec("promoBanner", "promo", "Click a promo banner block on the canvas to edit it.", [
      text("heading", "heading", "Heading", "Special offer"),
      { kind: "textarea", key: "text", labelKey: "text", fallback: "Text" },
      {
        kind: "color",
        key: "bgColor",
        labelKey: "background_color",
        fallback: "Background colour",
        initial: "#fff3cd",
      },
      {
        kind: "color",
        key: "textColor",
        labelKey: "text_color",
        fallback: "Text colour",
        initial: "#664d03",
      },
    ]),
    spec("attachments", "attachments", "Click an attachments block on the canvas to edit it.", [
      text("heading", "heading", "Heading", "Attachments"),
    ]),
  ].map((entry) => [entry.blockId, entry]),
);

/** Whether a switch field is on: its stored value, else its standard. */
export function switchValue(field: { key: string; on: boolean }, content: Content): boolean {
  return field.on ? isOn(content, field.key) : content[field.key] === true;
}
