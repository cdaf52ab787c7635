// Named option lists ("select boxes"): the choices behind selects that users may edit, such
// as a shipment's status and provider, or a layout's own lists.

export type SelectboxItem = {
  id: number;
  code: string;
  selectboxValue: string;
  languageCode: string;
  selectboxSort: number;
  isDefault: boolean;
  isHidden: boolean;
  isSystem: boolean;
};

export const languageOptions = [
  { value: "en", label: "English" },
  { value: "nl", label: "Dutch" },
  { value: "de", label: "German" },
  { value: "fr", label: "French" },
];

const seedListNames = (): Record<string, string> => ({
  "Ship status": "Shipping status",
  "Ship via": "Shipping provider",
  colours: "Colours",
});
let listNames = seedListNames();

/** The display name of a list; a list without one is called by its code. */
export function selectboxName(code: string): string {
  return Object.hasOwn(listNames, code) ? (listNames[code] ?? code) : code;
}

/** Renames a known list; answers false for a code no list has. */
export function renameSelectbox(code: string, name: string): boolean {
  if (!Object.hasOwn(listNames, code) && !items.some((item) => item.code === code)) return false;
  listNames = { ...listNames, [code]: name };
  return true;
}

function seedItems(): SelectboxItem[] {
  const item = (
    id: number,
    code: string,
    value: string,
    sort: number,
    extra: Partial<SelectboxItem> = {},
  ) => ({
    id,
    code,
    selectboxValue: value,
    languageCode: "en",
    selectboxSort: sort,
    isDefault: false,
    isHidden: false,
    isSystem: false,
    ...extra,
  });
  return [
    item(1, "Ship status", "Preparing", 1, { isDefault: true }),
    item(2, "Ship status", "Shipped", 2, { isSystem: true }),
    item(3, "Ship status", "Delivered", 3, { isSystem: true }),
    item(4, "Ship status", "Returned", 4, { isHidden: true }),
    item(5, "Ship via", "PostNL", 1),
    item(6, "Ship via", "DHL", 2),
    item(7, "Ship via", "UPS", 3),
  ];
}

let items: SelectboxItem[] = seedItems();
let nextId = 100;

export function resetSelectboxes(): void {
  items = seedItems();
  listNames = seedListNames();
  nextId = 100;
}

/** The items of a list in display order: by sort, then as added. */
export function itemsOf(code: string): SelectboxItem[] {
  return items
    .filter((item) => item.code === code)
    .sort((a, b) => a.selectboxSort - b.selectboxSort || a.id - b.id);
}

export function findItem(id: number): SelectboxItem | undefined {
  return items.find((item) => item.id === id);
}

export type ItemFields = Pick<
  SelectboxItem,
  "selectboxValue" | "languageCode" | "selectboxSort" | "isDefault" | "isHidden"
>;

/** The field a value clashes on: another item of the list with the same text and language. */
export function clashOf(code: string, fields: ItemFields, exceptId: number | null): boolean {
  return itemsOf(code).some(
    (item) =>
      item.id !== exceptId &&
      item.languageCode === fields.languageCode &&
      item.selectboxValue.toLowerCase() === fields.selectboxValue.toLowerCase(),
  );
}

/** One default per list and language: a new default takes the mark from the others. */
function keepOneDefault(saved: SelectboxItem): void {
  if (!saved.isDefault) return;
  for (const item of items) {
    if (item !== saved && item.code === saved.code && item.languageCode === saved.languageCode) {
      item.isDefault = false;
    }
  }
}

export function addItem(code: string, fields: ItemFields): SelectboxItem {
  const item: SelectboxItem = { id: nextId++, code, isSystem: false, ...fields };
  items.push(item);
  keepOneDefault(item);
  return item;
}

export function updateItem(item: SelectboxItem, fields: ItemFields): SelectboxItem {
  Object.assign(item, fields);
  keepOneDefault(item);
  return item;
}

/** Puts a list in the order of `ids`, which must name each of its items once. */
export function reorder(code: string, ids: number[]): boolean {
  const current = itemsOf(code);
  const same = ids.length === current.length && current.every((item) => ids.includes(item.id));
  if (!same || new Set(ids).size !== ids.length) return false;
  ids.forEach((id, index) => {
    const item = findItem(id);
    if (item) item.selectboxSort = index + 1;
  });
  return true;
}

export function removeItem(id: number): void {
  items = items.filter((item) => item.id !== id);
}
