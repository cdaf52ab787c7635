import { backgroundTile, blockTiles as paletteTiles } from "../panels/catalogue/blockTiles";

/** Palette names and icons of the blocks by id; `label:` names are designer labels. */
type TileEntry = { name: string; icon: string };

export const blockTiles: Record<string, TileEntry> = Object.fromEntries(
  [...paletteTiles, backgroundTile].map((tile) => [
    tile.blockId,
    { name: tile.labelKey ? `label:${tile.labelKey}` : tile.name, icon: tile.icon },
  ]),
);

/** Blocks that are never placed by dragging. */
export const staticTileIds: readonly string[] = ["taxNotice", "backgroundImage"];

/** A block id spelled out: "amountDue" becomes "Amount Due". */
export function spelledOutBlockId(blockId: string): string {
  const spaced = blockId.replace(/([A-Z])/g, " $1");
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
}

export function tileName(blockId: string, labels: Record<string, string | undefined>): string {
  const name = blockTiles[blockId]?.name ?? spelledOutBlockId(blockId);
  if (!name.startsWith("label:")) return name;
  const key = name.slice("label:".length);
  const text = labels[key];
  return typeof text === "string" && text !== "" ? text : spelledOutBlockId(key);
}

const chipIcons: Record<string, string> = {
  logo: "bi bi-image",
  companyAddress: "bi bi-building",
  amountDue: "bi bi-cash-coin",
  billAddress: "bi bi-geo-alt",
  postAddress: "bi bi-envelope",
  documentDetail: "bi bi-card-text",
  documentTable: "bi bi-table",
  customImage: "bi bi-file-earmark-image",
  customText: "bi bi-fonts",
  termText: "bi bi-file-earmark-text",
  taxNotice: "bi bi-shield-exclamation",
};

export function dragChipIcon(blockId: string): string {
  return chipIcons[blockId] ?? "bi bi-square";
}
