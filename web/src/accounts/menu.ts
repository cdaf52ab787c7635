import type { MenuColumn, MenuItem } from "../foundation/navigation/menuTypes";

/** Where the CRM section leads. */
export const crmTarget = { to: "/account" };

export const accountsColumn: MenuColumn = {
  heading: "Accounts",
  items: [
    { label: "Accounts", icon: "fa-user", to: "/account", createTo: "/account/create" },
    { label: "Contacts", icon: "fa-address-book", to: "/contact", createTo: "/contact/create" },
  ],
};

export const activitiesColumn: MenuColumn = {
  heading: "Activities",
  stack: true,
  items: [
    { label: "Tasks", icon: "fa-tasks", to: "/crm/tasks" },
    { label: "Activity log", icon: "fa-stream", to: "/crm/activities" },
    { label: "Calendar", icon: "fa-calendar", to: "/calendar" },
    { label: "Workflows", icon: "fa-bolt", to: "/crm/workflows" },
  ],
};

export const marketingColumn: MenuColumn = {
  heading: "Marketing",
  items: [
    {
      label: "Mailing Lists",
      icon: "fa-bullhorn",
      to: "/crm/mailing-lists",
      createTo: "/crm/mailing-lists",
      createSearch: { modal: "new" },
    },
    {
      label: "Campaigns",
      icon: "fa-envelope-open-text",
      to: "/crm/mailing-campaigns",
      createTo: "/crm/mailing-campaigns",
      createSearch: { modal: "new" },
    },
  ],
};

export const salesPipelineColumn: MenuColumn = {
  heading: "Sales pipeline",
  stack: true,
  module: "crm",
  items: [
    { label: "Leads", icon: "fa-user-plus", to: "/crm/leads" },
    { label: "Opportunities", icon: "fa-columns", to: "/crm/pipeline" },
    { label: "Forecast", icon: "fa-chart-line", to: "/crm/forecast" },
  ],
};

// Settings entries.

export const salesPipelinesSetting: MenuItem = {
  label: "Sales Pipelines",
  icon: "fa-sliders-h",
  to: "/crm/pipelines",
  module: "crm",
};
