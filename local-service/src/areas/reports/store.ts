export type DashboardLayout = { order: string[]; hidden: string[]; available: string[] };

function seedLayouts(): Record<string, DashboardLayout> {
  const home = [
    "performance",
    "cash",
    "invoices",
    "quotes",
    "purchases",
    "packingNotes",
    "stock",
    "recentDocuments",
    "analysis",
  ];
  const report = [
    "revenueByMonth",
    "revenueByCategory",
    "revenueByCustomer",
    "costPerMonth",
    "costByCategory",
    "costBySupplier",
  ];
  return {
    home: { order: [...home], hidden: [], available: [...home] },
    report: { order: [...report], hidden: [], available: [...report] },
  };
}

let layouts = seedLayouts();

export function resetLayouts(): void {
  layouts = seedLayouts();
}

/** A dashboard's layout; a dashboard the service does not know has empty lists. */
export function layoutOf(id: string): DashboardLayout {
  return layouts[id] ?? { order: [], hidden: [], available: [] };
}

export function storeLayout(id: string, order: string[], hidden: string[]): DashboardLayout {
  const layout = { ...layoutOf(id), order, hidden };
  layouts[id] = layout;
  return layout;
}
