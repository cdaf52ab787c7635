import type { BlockConfig } from "./designFormat";
import { designerBlockIds } from "./blockIds";

type LegacyBox = {
  top?: number;
  left?: number;
  width?: number;
  height?: number;
  fontSize?: number;
  status?: boolean;
};

const boxes: Record<string, LegacyBox> = {
  logo: { top: 10, height: 130, width: 780 },
  billAddress: { top: 100, height: 180, width: 390 },
  postAddress: { top: 100, left: 400, height: 180, width: 390 },
  documentDetail: { top: 200, height: 360, width: 780 },
  documentTable: { top: 400, height: 360, width: 780 },
  taxNotice: { top: 540, height: 40, width: 780, fontSize: 12 },
  termText: { top: 550, height: 60, width: 780 },
  customImage: { top: 600, height: 60, width: 780, status: false },
  customText: { top: 700, height: 60, width: 780, status: false },
};

function legacyBlock(blockId: string): BlockConfig {
  const box = boxes[blockId] ?? {};
  return {
    ...(box.top === undefined ? {} : { top: box.top }),
    left: box.left ?? 0,
    right: 0,
    ...(box.width === undefined ? {} : { width: box.width }),
    ...(box.height === undefined ? {} : { height: box.height }),
    style: { color: "#000", fontFamily: "arial", fontSize: box.fontSize ?? 14, borderColor: null },
    status: box.status ?? true,
  };
}

/** The absolute layout of the older designs, laid under the stored blocks on load. */
export function legacyBlockDefaults(): Record<string, BlockConfig> {
  return Object.fromEntries(designerBlockIds.map((id) => [id, legacyBlock(id)]));
}
