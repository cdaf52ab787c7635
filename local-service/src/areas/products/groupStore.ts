// Product groups (kits) of the demo company; a deleted group waits in the recycle bin.

export type GroupLine = {
  id: number;
  productId: number | null;
  productName: string | null;
  productNumber: string | null;
  articleCode: string | null;
  unitName: string | null;
  quantity: number;
  salePrice: number;
  purchasePrice: number;
  discount: number;
  discountType: boolean;
  taxCodeId: string | number | null;
  extraText: string | null;
};

export type StoredGroup = {
  id: number;
  name: string;
  articleCode: string | null;
  productGroupNumber: string | null;
  description: string | null;
  useMargin: boolean;
  isImploded: boolean;
  columns: Record<string, boolean>;
  lines: GroupLine[];
  createdOn: string;
};

const productLine = (
  id: number,
  productId: number,
  productName: string,
  productNumber: string,
  quantity: number,
  salePrice: number,
  purchasePrice: number,
): GroupLine => ({
  id,
  productId,
  productName,
  productNumber,
  articleCode: null,
  unitName: "pcs",
  quantity,
  salePrice,
  purchasePrice,
  discount: 0,
  discountType: false,
  taxCodeId: null,
  extraText: null,
});

const textLine = (id: number, extraText: string): GroupLine => ({
  id,
  productId: null,
  productName: null,
  productNumber: null,
  articleCode: null,
  unitName: null,
  quantity: 0,
  salePrice: 0,
  purchasePrice: 0,
  discount: 0,
  discountType: false,
  taxCodeId: null,
  extraText,
});

function groupSeed(): StoredGroup[] {
  return [
    {
      id: 1,
      name: "Desk starter kit",
      articleCode: "KIT-DESK",
      productGroupNumber: "G-001",
      description: "<p>A lamp, a chair and <strong>paper</strong> to start with.</p>",
      useMargin: true,
      isImploded: false,
      columns: {},
      lines: [
        productLine(1, 1, "Desk lamp", "P-1001", 1, 19.99, 8.5),
        productLine(2, 2, "Office chair", "P-1002", 1, 149, 95),
        textLine(3, "Assembly included"),
        productLine(4, 9, "Printer paper", "P-1009", 2, 5.99, 3.1),
      ],
      createdOn: "2026-01-12",
    },
    {
      id: 2,
      name: "Paper bundle",
      articleCode: "KIT-PAPER",
      productGroupNumber: "G-002",
      description: null,
      useMargin: false,
      isImploded: true,
      columns: { showArticleCode: true },
      lines: [
        productLine(5, 9, "Printer paper", "P-1009", 10, 5.99, 3.1),
        textLine(6, "Delivered in one box"),
      ],
      createdOn: "2026-02-03",
    },
  ];
}

let groups: StoredGroup[] = groupSeed();
let recycleBin: StoredGroup[] = [];
let nextGroupId = 100;
let nextLineId = 1000;

export function resetGroups(): void {
  groups = groupSeed();
  recycleBin = [];
  nextGroupId = 100;
  nextLineId = 1000;
}

export function allGroups(): StoredGroup[] {
  return groups;
}

export function findGroup(id: number): StoredGroup | undefined {
  return groups.find((group) => group.id === id);
}

/** The sum of the line totals, unrounded, as the group's own arithmetic gives it. */
export function groupSubtotal(lines: GroupLine[]): number {
  return lines.reduce((sum, line) => {
    const gross = line.salePrice * line.quantity;
    const total = line.discountType
      ? gross - line.discount * line.quantity
      : gross * (1 - line.discount / 100);
    return sum + Math.max(0, total);
  }, 0);
}

export function saveGroup(fields: Omit<StoredGroup, "id" | "createdOn">, id?: number): StoredGroup {
  const lines = fields.lines.map((line) => (line.id > 0 ? line : { ...line, id: ++nextLineId }));
  const existing = id === undefined ? undefined : findGroup(id);
  if (existing) {
    Object.assign(existing, fields, { lines });
    return existing;
  }
  const created: StoredGroup = {
    ...fields,
    lines,
    id: ++nextGroupId,
    createdOn: new Date().toISOString().slice(0, 10),
  };
  groups.push(created);
  return created;
}

export function deleteGroup(id: number): boolean {
  const group = findGroup(id);
  if (!group) return false;
  groups = groups.filter((entry) => entry !== group);
  recycleBin.push(group);
  return true;
}
