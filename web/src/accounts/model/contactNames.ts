type NameParts = {
  firstName?: string | null;
  middleName?: string | null;
  lastName?: string | null;
};

/** First, middle and last name joined by blanks, empty parts left out; "" when there are none. */
export function joinedName(parts: NameParts): string {
  return [parts.firstName, parts.middleName, parts.lastName]
    .map((part) => part?.trim() ?? "")
    .filter((part) => part !== "")
    .join(" ");
}

/** A contact's full name, or the given text for a contact without any name parts. */
export function contactFullName(parts: NameParts, unnamed = "(unnamed)"): string {
  return joinedName(parts) || unnamed;
}

/** A relation role as people read it: `decision_maker` → "Decision Maker"; null for none. */
export function relationRoleLabel(role: string | null | undefined): string | null {
  if (role === null || role === undefined || role.trim() === "") return null;
  return role
    .split("_")
    .filter((word) => word !== "")
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(" ");
}

type RelationLine = {
  relationRole: string | null;
  isCustomer: boolean;
  isSupplier: boolean;
  isActive: boolean;
};

type RelationWords = { customer: string; supplier: string; inactive: string; role: (role: string) => string };

/** The detail line of a linked account: role, "Customer · Supplier" and "Inactive", empty parts left out. */
export function relationDetail(relation: RelationLine, words: RelationWords): string {
  const role = relationRoleLabel(relation.relationRole);
  const roles = [relation.isCustomer ? words.customer : "", relation.isSupplier ? words.supplier : ""]
    .filter((part) => part !== "")
    .join(" · ");
  return [
    role === null || relation.relationRole === null ? "" : words.role(relation.relationRole),
    roles,
    relation.isActive ? "" : words.inactive,
  ]
    .filter((part) => part !== "")
    .join(" · ");
}
