import {
  deliveryTermsCollection,
  documentTermsCollection,
  paymentTermsCollection,
  type SettingsCollection,
} from "../../api/documentSettings";

type Text = [key: string, english: string];

/** What the three term kinds' pages differ in. */
export type TermKind = {
  kind: "payment" | "delivery" | "document";
  collection: SettingsCollection;
  /** The record's kind as a "not found" page names it. */
  recordLabel: string;
  listPath: "/settings/payment-terms" | "/settings/delivery-terms" | "/settings/document-terms";
  newButton: string;
  emptyIcon: string;
  emptyTitle: Text;
  emptyHelp: Text;
  emptyAction: Text;
  notFound: Text;
  deleteTitle: Text;
  deleteBody: [before: string, after: string];
  deleteFlash: Text;
  deleteFallback: string;
  createFlash: Text;
  updateFlash: Text;
  createFallback: string | null;
  updateFallback: string | null;
  createButton: string;
  formName: string;
  /** Whether the type and language selects can be cleared on the edit page. */
  clearableOnEdit: boolean;
};

export const paymentTermKind: TermKind = {
  kind: "payment",
  recordLabel: "Payment term",
  collection: paymentTermsCollection,
  listPath: "/settings/payment-terms",
  newButton: "+ New payment term",
  emptyIcon: "fa-calendar-check",
  emptyTitle: ["label.no_payment_terms_yet", "No payment terms yet"],
  emptyHelp: [
    "label.payment_terms_empty_help",
    "A payment term sets the due date automatically, so you are not typing one on every invoice.",
  ],
  emptyAction: ["label.new_payment_term", "New payment term"],
  notFound: ["label.no_payment_terms_found", "No payment terms found."],
  deleteTitle: ["label.delete_payment_term", "Delete payment term"],
  deleteBody: ["Remove ", "?"],
  deleteFlash: ["payment_term_delete_success", "Payment term deleted."],
  deleteFallback: "Could not delete the payment term.",
  createFlash: ["payment_term_create_success", "Payment term created."],
  updateFlash: ["payment_term_update_success", "Payment term updated."],
  createFallback: null,
  updateFallback: null,
  createButton: "Create payment term",
  formName: "settings-payment-terms",
  clearableOnEdit: false,
};

export const deliveryTermKind: TermKind = {
  kind: "delivery",
  recordLabel: "Delivery term",
  collection: deliveryTermsCollection,
  listPath: "/settings/delivery-terms",
  newButton: "+ New delivery term",
  emptyIcon: "fa-truck",
  emptyTitle: ["label.no_delivery_terms_yet", "No delivery terms yet"],
  emptyHelp: [
    "label.delivery_terms_empty_help",
    "A delivery term is the shipping wording that goes on a document — set it once and it fills itself in.",
  ],
  emptyAction: ["label.new_delivery_term", "New delivery term"],
  notFound: ["label.no_delivery_terms_found", "No delivery terms found."],
  deleteTitle: ["label.delete_delivery_term", "Delete delivery term"],
  deleteBody: ["Remove ", "?"],
  deleteFlash: ["delivery_term_delete_success", "Delivery term deleted."],
  deleteFallback: "Could not delete the delivery term.",
  createFlash: ["delivery_term_create_success", "Delivery term created."],
  updateFlash: ["delivery_term_update_success", "Delivery term updated."],
  createFallback: "Could not create the delivery term.",
  updateFallback: "Could not update the delivery term.",
  createButton: "Create delivery term",
  formName: "settings-delivery-terms",
  clearableOnEdit: true,
};

export const documentTermKind: TermKind = {
  kind: "document",
  recordLabel: "Document term",
  collection: documentTermsCollection,
  listPath: "/settings/document-terms",
  newButton: "+ New term",
  emptyIcon: "fa-file-contract",
  emptyTitle: ["label.no_document_terms_yet", "No document terms yet"],
  emptyHelp: [
    "label.document_terms_empty_help",
    "Document terms are the small print printed under a document — warranty, retention of title, whatever your trade needs.",
  ],
  emptyAction: ["label.new_document_term", "New document term"],
  notFound: ["label.no_document_terms_found", "No document terms found."],
  deleteTitle: ["label.delete_document_term", "Delete document term"],
  deleteBody: ["Remove term ", "? This cannot be undone."],
  deleteFlash: ["document_term_delete_success", "Document term deleted."],
  deleteFallback: "Could not delete the document term.",
  createFlash: ["settings_document_terms_create_success", "Document term created."],
  updateFlash: ["document_term_update_success", "Document term updated."],
  createFallback: "Could not create the document term.",
  updateFallback: "Could not update the document term.",
  createButton: "Create document term",
  formName: "settings-document-terms",
  clearableOnEdit: false,
};
