import type { MenuColumn } from "../foundation/navigation/menuTypes";

/** Where the Operations section leads. */
export const operationsTarget = { to: "/project" };

export const projectsColumn: MenuColumn = {
  heading: "Projects",
  items: [
    { label: "Projects", icon: "fa-calendar", to: "/project", createTo: "/project/create" },
    { label: "Tasks", icon: "fa-tasks", to: "/project/tasks", createTo: "/project/tasks/create" },
    { label: "Teams", icon: "fa-users", to: "/project/teams", createTo: "/project/teams/create" },
    { label: "Approvals", icon: "fa-check-square", to: "/project/approvals" },
  ],
};

export const timesheetsColumn: MenuColumn = {
  heading: "Timesheets",
  stack: true,
  items: [
    {
      label: "Timesheets",
      icon: "fa-clock",
      to: "/timesheet",
      createTo: "/timesheet",
      createSearch: { modal: "new" },
    },
    { label: "Corrections", icon: "fa-pen", to: "/timesheet/corrections" },
  ],
};

export const hrColumn: MenuColumn = {
  heading: "HR",
  items: [
    { label: "Employees", icon: "fa-id-badge", to: "/hrm/employees" },
    { label: "Contracts", icon: "fa-file-signature", to: "/hrm/contracts" },
    { label: "Departments", icon: "fa-sitemap", to: "/hrm/departments" },
    { label: "Leave", icon: "fa-umbrella-beach", to: "/hrm/leave" },
    { label: "Expense claims", icon: "fa-receipt", to: "/hrm/expense-claims" },
    { label: "Payroll", icon: "fa-money-check-dollar", to: "/hrm/payroll" },
    { label: "Payroll components", icon: "fa-sliders", to: "/hrm/payroll-components" },
  ],
};
