export type CostCenterType = "department" | "project" | "product_line" | "region";

export type StoredCostCenter = {
  id: number;
  code: string;
  name: string;
  type: CostCenterType | null;
  parentCostCenterId: number | null;
  isActive: boolean;
};

export type StoredBudgetLine = {
  id: number;
  ledgerAccountId: number;
  costCenterId: number | null;
  period: string;
  budgetedAmount: number;
};

export type StoredBudget = {
  id: number;
  name: string;
  fiscalYear: number | null;
  currency: string | null;
  scope: string;
  status: "draft" | "approved" | "locked";
  lines: StoredBudgetLine[];
};

export function seedCostCenters(): StoredCostCenter[] {
  return [
    { id: 1, code: "OPS", name: "Operations", type: "department", parentCostCenterId: null, isActive: true },
    { id: 2, code: "SAL", name: "Sales", type: "department", parentCostCenterId: null, isActive: true },
    { id: 3, code: "WH", name: "Warehouse", type: "department", parentCostCenterId: 1, isActive: true },
    { id: 4, code: "NORTH", name: "Region North", type: "region", parentCostCenterId: 2, isActive: true },
    {
      id: 5,
      code: "APOLLO",
      name: "Project Apollo",
      type: "project",
      parentCostCenterId: 3,
      isActive: false,
    },
  ];
}

/** Ledger accounts of the standard chart: revenue 8000, rent 4200, office supplies 4400. */
const accounts = { revenue: 37, rent: 27, officeSupplies: 29 };

/** The operating budget of 2026, set against the seeded November postings. */
export function seedBudgets(): StoredBudget[] {
  return [
    {
      id: 1,
      name: "Operating budget 2026",
      fiscalYear: 2026,
      currency: "EUR",
      scope: "company",
      status: "draft",
      lines: [
        {
          id: 1,
          ledgerAccountId: accounts.revenue,
          costCenterId: null,
          period: "2026-11",
          budgetedAmount: 1500,
        },
        { id: 2, ledgerAccountId: accounts.rent, costCenterId: null, period: "2026-11", budgetedAmount: 450 },
        {
          id: 3,
          ledgerAccountId: accounts.officeSupplies,
          costCenterId: 2,
          period: "2026-12",
          budgetedAmount: 200,
        },
      ],
    },
  ];
}
