import type { MenuColumn, MenuItem } from "../foundation/navigation/menuTypes";

/** A document list entry with its quick-create button. */
function documentList(label: string, icon: string, type: string): MenuItem {
  return {
    label,
    icon,
    to: "/documents/$type",
    params: { type },
    createTo: "/documents/$type/create",
    createParams: { type },
  };
}

/** Where the Sales and Procurement sections lead. */
export const salesTarget = { to: "/documents/$type", params: { type: "invoice" } };
export const purchasesTarget = { to: "/documents/$type", params: { type: "purchase" } };

export const invoicingColumn: MenuColumn = {
  heading: "Invoicing",
  items: [
    documentList("Invoices", "fa-file-invoice", "invoice"),
    documentList("Credit Notes", "fa-file", "creditNote"),
    documentList("Recurring invoices", "fa-sync-alt", "recurringInvoice"),
    documentList("Proforma", "fa-file-alt", "proformaInvoice"),
  ],
};

export const ordersColumn: MenuColumn = {
  heading: "Orders",
  items: [
    documentList("Quotes", "fa-file", "quote"),
    documentList("Order Confirmations", "fa-check-square", "orderConfirmation"),
    documentList("Packing Notes", "fa-truck", "packingNote"),
  ],
};

export const purchasesColumn: MenuColumn = {
  heading: "Purchases",
  items: [
    documentList("Purchase Invoices", "fa-file-alt", "purchase"),
    documentList("Recurring purchases", "fa-sync-alt", "recurringPurchase"),
    documentList("Purchase Orders", "fa-check-square", "purchaseOrder"),
    documentList("Supplier Credit Notes", "fa-file-circle-minus", "purchaseCreditNote"),
  ],
};

export const paymentRemindersEntry: MenuItem = {
  label: "Payment Reminders",
  icon: "fa-bell",
  to: "/reminder-queue",
};

// Settings entries.

export const emailTemplatesSetting: MenuItem = {
  label: "Email Templates",
  icon: "fa-envelope-open-text",
  to: "/settings/email-settings",
};

export const numberingSettings: MenuItem[] = [
  { label: "Sequences", icon: "fa-sort-numeric-down", to: "/settings/sequence-numbers" },
  { label: "Units", icon: "fa-cube", to: "/settings/units" },
  { label: "Workflow", icon: "fa-tasks", to: "/settings/workflow-statuses" },
];

export const termsSettings: MenuItem[] = [
  { label: "Document Terms", icon: "fa-exchange-alt", to: "/settings/document-terms" },
  { label: "Payment Terms", icon: "fa-file-signature", to: "/settings/payment-terms" },
  { label: "Delivery Terms", icon: "fa-exchange-alt", to: "/settings/delivery-terms" },
  { label: "Reminder Terms", icon: "fa-sync-alt", to: "/settings/document-reminder-terms" },
];
