import type { MenuItem } from "../foundation/navigation/menuTypes";

export const companySettings: MenuItem[] = [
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
];

export const securitySettings: MenuItem[] = [
  { label: "Security Policy", icon: "fa-shield-alt", to: "/settings/company-security" },
  { label: "API Keys", icon: "fa-key", to: "/security/api-keys", adminOnly: true, openInDemo: true },
];

export const extensionSettings: MenuItem[] = [
  { label: "Extensions", icon: "fa-plug", to: "/settings/extensions" },
];

export const emailSendersSetting: MenuItem = {
  label: "Email Senders",
  icon: "fa-envelope",
  to: "/settings/email-senders",
};

export const emailServerSetting: MenuItem = {
  label: "Email Server",
  icon: "fa-server",
  to: "/settings/email-server",
};

export const documentCopySetting: MenuItem = {
  label: "Document Copy",
  icon: "fa-copy",
  to: "/settings/company-document-copy",
};

export const financeSettingsSetting: MenuItem = {
  label: "Finance Settings",
  icon: "fa-coins",
  to: "/settings/company-finance",
};
