import { findGenerator } from "../frame/catalogue";
import { FreeDocumentGenerator } from "./FreeDocumentGenerator";

export const InvoiceGeneratorPage = () => <FreeDocumentGenerator tool={findGenerator("invoice")} />;
export const QuoteGeneratorPage = () => <FreeDocumentGenerator tool={findGenerator("quote")} />;
export const CreditNoteGeneratorPage = () => <FreeDocumentGenerator tool={findGenerator("creditNote")} />;
export const PackingSlipGeneratorPage = () => <FreeDocumentGenerator tool={findGenerator("packingNote")} />;
export const OrderConfirmationGeneratorPage = () => (
  <FreeDocumentGenerator tool={findGenerator("orderConfirmation")} />
);
export const PurchaseOrderGeneratorPage = () => (
  <FreeDocumentGenerator tool={findGenerator("purchaseOrder")} />
);
