import type { CartLine } from "../arithmetic/cartLine";
import type { TillCustomer } from "../protocol/tillSchemas";

export type OpenSale = {
  id: string;
  label: number;
  startedAt: string;
  cashierName: string | null;
  lines: CartLine[];
  customer?: TillCustomer | null;
  isReturn?: boolean;
};

export type OpenSales = { sales: OpenSale[]; activeId: string | null };

export type SaleOrigin = { id: string; now: string; cashierName: string | null };

/** The smallest positive label no other open sale uses. */
export function nextLabel(sales: OpenSale[]): number {
  const used = new Set(sales.map((sale) => sale.label));
  let label = 1;
  while (used.has(label)) label += 1;
  return label;
}

function emptySale(sales: OpenSale[], origin: SaleOrigin, isReturn = false): OpenSale {
  return {
    id: origin.id,
    label: nextLabel(sales),
    startedAt: origin.now,
    cashierName: origin.cashierName,
    lines: [],
    ...(isReturn ? { isReturn: true } : {}),
  };
}

export function startOpenSales(origin: SaleOrigin): OpenSales {
  const sale = emptySale([], origin);
  return { sales: [sale], activeId: sale.id };
}

export function activeSale(state: OpenSales): OpenSale {
  return (
    state.sales.find((sale) => sale.id === state.activeId) ??
    state.sales[0] ?? { id: "", label: 1, startedAt: "", cashierName: null, lines: [] }
  );
}

/** Keeps the sale being made and every sale with lines. */
function tidy(sales: OpenSale[], keepId: string): OpenSale[] {
  return sales.filter((sale) => sale.id === keepId || sale.lines.length > 0);
}

const isEmpty = (sale: OpenSale) => sale.lines.length === 0;

function addSale(state: OpenSales, origin: SaleOrigin, isReturn: boolean): OpenSales {
  // The active sale, when empty, goes first; tidying drops every other empty one.
  const kept = state.sales.filter((sale) => !isEmpty(sale));
  const sale = emptySale(kept, origin, isReturn);
  return { sales: tidy([...kept, sale], sale.id), activeId: sale.id };
}

export function newSale(state: OpenSales, origin: SaleOrigin): OpenSales {
  const current = activeSale(state);
  if (isEmpty(current) && !current.isReturn) return state;
  return addSale(state, origin, false);
}

export function newReturn(state: OpenSales, origin: SaleOrigin): OpenSales {
  return addSale(state, origin, true);
}

export function switchSale(state: OpenSales, id: string): OpenSales {
  const current = activeSale(state);
  if (id === current.id || !state.sales.some((sale) => sale.id === id)) return state;
  return { sales: tidy(state.sales, id), activeId: id };
}

export function removeOpenSale(state: OpenSales, id: string, origin: SaleOrigin): OpenSales {
  const current = activeSale(state);
  if (id !== current.id) return { ...state, sales: state.sales.filter((sale) => sale.id !== id) };
  const rest = state.sales.filter((sale) => sale.id !== id && !isEmpty(sale));
  if (rest.length === 0) return startOpenSales(origin);
  return { sales: rest, activeId: rest[0]?.id ?? null };
}

export function updateActiveSale(state: OpenSales, change: (sale: OpenSale) => OpenSale): OpenSales {
  const current = activeSale(state);
  if (!state.sales.some((sale) => sale.id === current.id)) {
    const created = change(current);
    return { sales: [created], activeId: created.id };
  }
  return { ...state, sales: state.sales.map((sale) => (sale.id === current.id ? change(sale) : sale)) };
}

export function openSaleCount(state: OpenSales): number {
  return state.sales.filter((sale) => !isEmpty(sale)).length;
}

type ParkedSale = { id: string; parkedAt: string; cashierName: string | null; lines: CartLine[] };

/** Adds older parked sales with lines that are not already open, each with a new label. */
export function mergeParkedSales(state: OpenSales, parked: ParkedSale[]): OpenSales {
  const sales = [...state.sales];
  for (const entry of parked) {
    if (entry.lines.length === 0 || sales.some((sale) => sale.id === entry.id)) continue;
    sales.push({
      id: entry.id,
      label: nextLabel(sales),
      startedAt: entry.parkedAt,
      cashierName: entry.cashierName,
      lines: entry.lines,
    });
  }
  return { ...state, sales };
}

/**
 * The open sales read from the device joined with those a page rang up before it could read them:
 * each of its sales with lines follows the stored ones under a free label, and its active sale
 * stays active when it has lines.
 */
export function joinStoredSales(stored: OpenSales, mine: OpenSales): OpenSales {
  const sales = [...stored.sales];
  for (const sale of mine.sales) {
    if (isEmpty(sale) || sales.some((known) => known.id === sale.id)) continue;
    sales.push({ ...sale, label: nextLabel(sales) });
  }
  const keepMine = sales.some((sale) => sale.id === mine.activeId) && !isEmpty(activeSale(mine));
  return { sales, activeId: keepMine ? mine.activeId : stored.activeId };
}
