import { straightLine } from "./depreciation.js";

export type StoredCategory = {
  id: number;
  name: string;
  defaultUsefulLifeMonths: number | null;
  depreciationExpenseLedgerAccountId: number | null;
  accumDepreciationLedgerAccountId: number | null;
  assetLedgerAccountId: number | null;
  gainLossLedgerAccountId: number | null;
  disposalClearingLedgerAccountId: number | null;
  revaluationReserveLedgerAccountId: number | null;
  impairmentLossLedgerAccountId: number | null;
};

export type StoredPeriod = {
  id: number;
  periodDate: string;
  /** Cents. */
  depreciationAmount: number;
  accumulatedDepreciation: number;
  netBookValue: number;
  status: "planned" | "posted";
};

export type StoredRevaluation = {
  id: number;
  date: string;
  /** Cents. */
  oldValue: number;
  newValue: number;
  reason: string | null;
};

export type StoredDisposal = { date: string; proceeds: number; disposalType: "sale" | "scrap" | "writeoff" };

export type StoredAsset = {
  id: number;
  code: string;
  name: string;
  categoryId: number | null;
  /** Cents. */
  acquisitionCost: number;
  residualValue: number;
  usefulLifeMonths: number | null;
  inServiceDate: string | null;
  acquisitionDate: string | null;
  status: "draft" | "active" | "fully_depreciated" | "disposed";
  schedule: StoredPeriod[];
  revaluations: StoredRevaluation[];
  disposal: StoredDisposal | null;
};

/** Ledger accounts of the standard chart used by the seeded categories. */
const accounts = {
  buildings: 1,
  buildingsDepreciation: 2,
  machinery: 3,
  machineryDepreciation: 4,
  vehicles: 5,
  officeEquipment: 6,
  retainedEarnings: 8,
  bank: 11,
  suspense: 22,
  depreciation: 33,
};

export function seedCategories(): StoredCategory[] {
  const disposalAndRevaluation = {
    gainLossLedgerAccountId: accounts.suspense,
    disposalClearingLedgerAccountId: accounts.bank,
    revaluationReserveLedgerAccountId: accounts.retainedEarnings,
    impairmentLossLedgerAccountId: accounts.depreciation,
  };
  return [
    {
      id: 1,
      name: "Buildings",
      defaultUsefulLifeMonths: 360,
      depreciationExpenseLedgerAccountId: accounts.depreciation,
      accumDepreciationLedgerAccountId: accounts.buildingsDepreciation,
      assetLedgerAccountId: accounts.buildings,
      ...disposalAndRevaluation,
    },
    {
      id: 2,
      name: "Vehicles",
      defaultUsefulLifeMonths: 60,
      depreciationExpenseLedgerAccountId: accounts.depreciation,
      accumDepreciationLedgerAccountId: accounts.machineryDepreciation,
      assetLedgerAccountId: accounts.vehicles,
      ...disposalAndRevaluation,
    },
    {
      id: 3,
      name: "Office equipment",
      defaultUsefulLifeMonths: 36,
      depreciationExpenseLedgerAccountId: accounts.depreciation,
      accumDepreciationLedgerAccountId: null,
      assetLedgerAccountId: accounts.officeEquipment,
      gainLossLedgerAccountId: null,
      disposalClearingLedgerAccountId: null,
      revaluationReserveLedgerAccountId: null,
      impairmentLossLedgerAccountId: null,
    },
  ];
}

/** The seeded postings run to the end of October 2026. */
const postedUntil = "2026-10-31";

type AssetSeed = [
  id: number,
  code: string,
  name: string,
  categoryId: number,
  cost: number,
  residual: number,
  life: number,
  inService: string,
  status: StoredAsset["status"],
];

const assetSeeds: AssetSeed[] = [
  [1, "FA-001", "Warehouse Rotterdam", 1, 36_000_000, 6_000_000, 360, "2024-01-01", "active"],
  [2, "FA-002", "Office fit-out", 1, 4_800_000, 0, 120, "2025-07-01", "active"],
  [3, "FA-003", "Delivery van", 2, 3_600_000, 600_000, 60, "2025-01-01", "active"],
  [4, "FA-004", "Company car", 2, 4_200_000, 1_200_000, 48, "2026-03-01", "active"],
  [5, "FA-005", "Forklift", 2, 1_800_000, 0, 60, "2027-01-01", "draft"],
  [6, "FA-006", "Laptops batch 2025", 3, 720_000, 0, 36, "2025-02-01", "active"],
  [7, "FA-007", "Meeting room screens", 3, 360_000, 0, 24, "2024-09-01", "active"],
  [8, "FA-008", "Label printers", 3, 96_000, 0, 12, "2025-05-01", "active"],
];

export function seedAssets(): StoredAsset[] {
  let periodId = 0;
  return assetSeeds.map(([id, code, name, categoryId, cost, residual, life, inService, status]) => {
    const schedule: StoredPeriod[] =
      status === "draft"
        ? []
        : straightLine({
            bookValue: cost,
            residualValue: residual,
            accumulated: 0,
            periods: life,
            firstPeriod: inService,
          }).map((period) => ({
            ...period,
            id: (periodId += 1),
            status: period.periodDate <= postedUntil ? "posted" : "planned",
          }));
    const fullyWritten = schedule.length > 0 && schedule.every((period) => period.status === "posted");
    return {
      id,
      code,
      name,
      categoryId,
      acquisitionCost: cost,
      residualValue: residual,
      usefulLifeMonths: life,
      inServiceDate: inService,
      acquisitionDate: inService,
      status: fullyWritten ? "fully_depreciated" : status,
      schedule,
      revaluations: [],
      disposal: null,
    };
  });
}
