import type { SettingsGroup } from "../../foundation/navigation/menuTypes";
import { isAccountMenuGroup } from "../../foundation/navigation/menuRegistry";

/** The settings groups, in order. */
export const settingsMenu: SettingsGroup[] = [
  {
    heading: "Company",
    items: [
      { label: "Company Info", icon: "fa-building", to: "/settings/company-information" },
      { label: "Company Settings", icon: "fa-cog", to: "/settings/company-settings" },
      { label: "Users", icon: "fa-user", to: "/settings/company-users", adminOnly: true },
      { label: "Accountants", icon: "fa-user-plus", to: "/settings/accountants", adminOnly: true },
      { label: "My Practice", icon: "fa-briefcase", to: "/settings/practice", adminOnly: true },
      {
        label: "Sub-companies",
        icon: "fa-sitemap",
        to: "/settings/company-administrations",
        adminOnly: true,
      },
    ],
  },
  {
    heading: "Security",
    items: [
      { label: "Security Policy", icon: "fa-shield-alt", to: "/settings/company-security" },
      { label: "API Keys", icon: "fa-key", to: "/security/api-keys", adminOnly: true, openInDemo: true },
    ],
  },
  {
    heading: "Extensions",
    items: [{ label: "Extensions", icon: "fa-plug", to: "/settings/extensions" }],
  },
  {
    heading: "Email",
    items: [
      { label: "Email Templates", icon: "fa-envelope-open-text", to: "/settings/email-settings" },
      { label: "Email Senders", icon: "fa-envelope", to: "/settings/email-senders" },
      { label: "Email Designs", icon: "fa-envelope-open", to: "/settings/email-designs" },
      { label: "Email Server", icon: "fa-server", to: "/settings/email-server" },
    ],
  },
  {
    heading: "Customization",
    items: [
      { label: "Sequences", icon: "fa-sort-numeric-down", to: "/settings/sequence-numbers" },
      { label: "Units", icon: "fa-cube", to: "/settings/units" },
      { label: "Workflow", icon: "fa-tasks", to: "/settings/workflow-statuses" },
      { label: "Document designs", icon: "fa-file", to: "/settings/document-designs" },
      { label: "Document Copy", icon: "fa-copy", to: "/settings/company-document-copy" },
      { label: "Sales Pipelines", icon: "fa-sliders-h", to: "/crm/pipelines", module: "crm" },
    ],
  },
  {
    heading: "Finance",
    items: [
      { label: "Finance Settings", icon: "fa-coins", to: "/settings/company-finance" },
      { label: "Tax Codes", icon: "fa-file", to: "/finance/tax-codes" },
      { label: "Ledger Accounts", icon: "fa-book", to: "/finance/ledger-accounts" },
      { label: "Tax Sections", icon: "fa-file-alt", to: "/finance/tax-report-sections" },
      { label: "Banks", icon: "fa-university", to: "/settings/bank-accounts" },
    ],
  },
  {
    heading: "Terms",
    items: [
      { label: "Document Terms", icon: "fa-exchange-alt", to: "/settings/document-terms" },
      { label: "Payment Terms", icon: "fa-file-signature", to: "/settings/payment-terms" },
      { label: "Delivery Terms", icon: "fa-exchange-alt", to: "/settings/delivery-terms" },
      { label: "Reminder Terms", icon: "fa-sync-alt", to: "/settings/document-reminder-terms" },
    ],
  },
];

/** The groups the user menu shows instead of the settings panel. */
export const accountMenuGroups: SettingsGroup[] = settingsMenu.filter(isAccountMenuGroup);
