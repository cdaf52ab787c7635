// The manufacturing master data and orders of the demo company.

export type WorkCenter = {
  id: number;
  name: string;
  costPerHour: number;
  overheadPct: number;
  isActive: boolean;
  labourLedgerAccountId: string | number | null;
  overheadLedgerAccountId: string | number | null;
};

export type RoutingOperation = {
  sequence: number;
  name: string;
  workCenterId: number | null;
  standardHours: number;
};

export type Routing = { id: number; name: string; operations: RoutingOperation[] };

export type BomLine = { componentProductId: number; quantityPer: number; scrapPct: number };

export type Bom = {
  id: number;
  productId: number;
  version: number;
  outputQuantity: number;
  routingId: number | null;
  lines: BomLine[];
};

export type WorkOrderStatus = "planned" | "released" | "in_progress" | "done" | "closed";

export type WorkOrderComponent = {
  id: number;
  componentProductId: number;
  requiredQuantity: number;
  consumedQuantity: number;
  lotId: string | null;
};

export type WorkOrderOperation = {
  id: number;
  sequence: number;
  name: string;
  workCenterId: number | null;
  plannedHours: number;
  actualHours: number;
};

export type WorkOrder = {
  id: number;
  bomId: number;
  productId: number | null;
  plannedQuantity: number;
  producedQuantity: number;
  status: WorkOrderStatus;
  warehouseId: number | null;
  wipLedgerAccountId: string | number | null;
  varianceLedgerAccountId: string | number | null;
  components: WorkOrderComponent[];
  operations: WorkOrderOperation[];
  materialTotal: number;
  labourTotal: number;
  overheadTotal: number;
  relievedWipAmount: number;
  settledVariance: number;
};

/** A batch of a product held in one warehouse. */
export type Lot = { productId: number; warehouseId: number; lotId: string; quantity: number };

export function workCenterSeed(): WorkCenter[] {
  return [
    {
      id: 1,
      name: "Assembly bench",
      costPerHour: 40,
      overheadPct: 25,
      isActive: true,
      labourLedgerAccountId: null,
      overheadLedgerAccountId: null,
    },
    {
      id: 2,
      name: "Packing line",
      costPerHour: 25,
      overheadPct: 10,
      isActive: true,
      labourLedgerAccountId: null,
      overheadLedgerAccountId: null,
    },
  ];
}

export function routingSeed(): Routing[] {
  return [
    {
      id: 1,
      name: "Lamp assembly",
      operations: [
        { sequence: 1, name: "Assemble", workCenterId: 1, standardHours: 0.5 },
        { sequence: 2, name: "Test and pack", workCenterId: 2, standardHours: 0.1 },
      ],
    },
  ];
}

export function bomSeed(): Bom[] {
  return [
    {
      id: 1,
      productId: 1,
      version: 1,
      outputQuantity: 1,
      routingId: 1,
      lines: [
        { componentProductId: 5, quantityPer: 1, scrapPct: 5 },
        { componentProductId: 9, quantityPer: 2, scrapPct: 0 },
      ],
    },
  ];
}

export function workOrderSeed(): WorkOrder[] {
  return [
    {
      id: 1,
      bomId: 1,
      productId: 1,
      plannedQuantity: 30,
      producedQuantity: 0,
      status: "planned",
      warehouseId: 1,
      wipLedgerAccountId: null,
      varianceLedgerAccountId: null,
      components: [],
      operations: [],
      materialTotal: 0,
      labourTotal: 0,
      overheadTotal: 0,
      relievedWipAmount: 0,
      settledVariance: 0,
    },
  ];
}

export function lotSeed(): Lot[] {
  return [
    { productId: 9, warehouseId: 1, lotId: "PP-2611", quantity: 25 },
    { productId: 9, warehouseId: 1, lotId: "PP-2612", quantity: 15 },
  ];
}
