// The demo company's bills inbox: one e-mail still being read, one held from an unknown sender,
// one that could not be fetched, and an older one already read.

export type EmailStatus = "received" | "processed" | "held" | "discarded" | "failed";
export type AttachmentOutcome = "pending" | "imported" | "duplicate" | "unreadable" | "skipped";

export type StoredAttachment = {
  index: number;
  name: string;
  contentType: string;
  content: string;
  downloadable: boolean;
  outcome: AttachmentOutcome;
  purchaseId: number | null;
  message: string;
};

export type StoredEmail = {
  id: number;
  subject: string | null;
  from: string;
  supplierId: number | null;
  supplierName: string | null;
  receivedAt: string;
  status: EmailStatus;
  error: string | null;
  attachments: StoredAttachment[];
};

/** How long the service takes to read an e-mail that has just arrived. */
export const readingMs = 4000;

const ublInvoice = (number: string, supplier: string, item: string, price: string) =>
  `<?xml version="1.0" encoding="UTF-8"?>
<Invoice xmlns="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"
  xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"
  xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2">
  <cbc:ID>${number}</cbc:ID>
  <cbc:IssueDate>2026-12-10</cbc:IssueDate>
  <cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>
  <cac:AccountingSupplierParty><cac:Party><cac:PartyLegalEntity>
    <cbc:RegistrationName>${supplier}</cbc:RegistrationName>
  </cac:PartyLegalEntity></cac:Party></cac:AccountingSupplierParty>
  <cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:InvoicedQuantity unitCode="C62">1</cbc:InvoicedQuantity>
    <cac:Item><cbc:Name>${item}</cbc:Name></cac:Item>
    <cac:Price><cbc:PriceAmount currencyID="EUR">${price}</cbc:PriceAmount></cac:Price>
  </cac:InvoiceLine>
</Invoice>
`;

const attachment = (fields: Partial<StoredAttachment> & Pick<StoredAttachment, "index" | "name">) => ({
  contentType: "application/octet-stream",
  content: "",
  downloadable: true,
  outcome: "pending" as const,
  purchaseId: null,
  message: "",
  ...fields,
});

export function inboxSeed(): StoredEmail[] {
  return [
    {
      id: 4,
      subject: "Invoice NW-5630",
      from: "invoices@northwind.example",
      supplierId: 3,
      supplierName: "Northwind Supplies Ltd",
      receivedAt: "2026-12-14T09:12:00Z",
      status: "received",
      error: null,
      attachments: [
        attachment({
          index: 0,
          name: "NW-5630.xml",
          contentType: "application/xml",
          content: ublInvoice("NW-5630", "Northwind Supplies Ltd", "Corrugated boxes", "310.00"),
        }),
      ],
    },
    {
      id: 3,
      subject: "Your invoice HP-0051",
      from: "accounts@harbourprint.example",
      supplierId: null,
      supplierName: null,
      receivedAt: "2026-12-13T16:40:00Z",
      status: "held",
      error: null,
      attachments: [
        attachment({
          index: 0,
          name: "HP-0051.xml",
          contentType: "application/xml",
          content: ublInvoice("HP-0051", "Harbour Print Co", "Business cards", "95.00"),
        }),
        attachment({ index: 1, name: "logo.png", contentType: "image/png", content: "PNG" }),
      ],
    },
    {
      id: 2,
      subject: "Statement for November",
      from: "noreply@bank.example",
      supplierId: null,
      supplierName: null,
      receivedAt: "2026-12-02T07:05:00Z",
      status: "failed",
      error: "The mail server refused to hand over this message: it is larger than 25 MB.",
      attachments: [attachment({ index: 0, name: "statement-november.pdf", downloadable: false })],
    },
    {
      id: 1,
      subject: null,
      from: "billing@contoso.example",
      supplierId: 4,
      supplierName: "Contoso Components",
      receivedAt: "2026-11-28T11:30:00Z",
      status: "processed",
      error: null,
      attachments: [
        attachment({
          index: 0,
          name: "CC-6610.xml",
          contentType: "application/xml",
          content: ublInvoice("CC-6610", "Contoso Components", "Cable looms", "420.00"),
          outcome: "duplicate",
          message: "This invoice is already among your purchases.",
        }),
        attachment({
          index: 1,
          name: "scan.jpg",
          contentType: "image/jpeg",
          content: "JPEG",
          outcome: "unreadable",
          message: "No invoice could be read from this image.",
        }),
      ],
    },
  ];
}
