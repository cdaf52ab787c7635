/** The modules a company user's grant covers, as the user forms offer them. */
export const permissionMatrix = [
  {
    module: "invoice",
    label: "Invoices",
    group: "Sales",
    permissions: ["VIEW", "CREATE", "MODIFY", "DELETE", "SEND", "PAYMENT"],
  },
  {
    module: "quote",
    label: "Quotes",
    group: "Sales",
    permissions: ["VIEW", "CREATE", "MODIFY", "DELETE", "SEND"],
  },
  {
    module: "bill",
    label: "Bills",
    group: "Purchases",
    permissions: ["VIEW", "CREATE", "MODIFY", "DELETE", "PAYMENT"],
  },
  {
    module: "purchase_order",
    label: "Purchase orders",
    group: "Purchases",
    permissions: ["VIEW", "CREATE", "MODIFY", "DELETE", "SEND"],
  },
  {
    module: "account",
    label: "Customers and suppliers",
    group: "Relations",
    permissions: ["VIEW", "CREATE", "MODIFY", "DELETE"],
  },
  {
    module: "product",
    label: "Products",
    group: "Relations",
    permissions: ["VIEW", "CREATE", "MODIFY", "DELETE"],
  },
  {
    module: "journal",
    label: "Journals",
    group: "Bookkeeping",
    permissions: ["VIEW", "CREATE", "MODIFY", "DELETE"],
  },
  { module: "report", label: "Reports", group: "Bookkeeping", permissions: ["VIEW"] },
  {
    module: "company_admin",
    label: "Company administration",
    group: "Administration",
    permissions: ["ACTIVE"],
  },
];

const everything = (modules: string[]) =>
  Object.fromEntries(
    permissionMatrix
      .filter((row) => modules.includes(row.module))
      .map((row) => [row.module, Object.fromEntries(row.permissions.map((name) => [name, true]))]),
  );

export const permissionPresets = [
  {
    key: "sales",
    label: "Sales",
    description: "Quotes, invoices, customers and products.",
    roles: everything(["invoice", "quote", "account", "product"]),
  },
  {
    key: "viewer",
    label: "Read only",
    description: "Sees every list and report, changes nothing.",
    roles: Object.fromEntries(permissionMatrix.map((row) => [row.module, { VIEW: true }])),
  },
  {
    key: "accountant",
    label: "Accountant",
    description: "Bookkeeping, purchases and every report.",
    roles: {
      ...everything(["bill", "journal", "report"]),
      invoice: { VIEW: true, PAYMENT: true },
      account: { VIEW: true },
    },
  },
];

export const genderOptions = [
  { value: "female", label: "Female" },
  { value: "male", label: "Male" },
  { value: "other", label: "Other" },
];

export const weeklyCapacityOptions = [16, 24, 32, 36, 40].map((hours) => ({
  value: String(hours),
  label: `${hours} hours`,
}));

/** A signed-in user's effective permissions by resource, as "My permissions" shows them. */
export function effectivePermissions(
  permissions: readonly string[],
): Record<string, Record<string, boolean>> {
  const roles: Record<string, Record<string, boolean>> = {};
  for (const entry of permissions) {
    const [resource, action] = entry.split(".");
    if (!resource || !action) continue;
    const key = `ROLE_${resource}`;
    roles[key] = { ...roles[key], [action]: true };
  }
  return roles;
}
