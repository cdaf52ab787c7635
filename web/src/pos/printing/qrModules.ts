import qrcode from "qrcode-generator";

export type QrModules = { count: number; path: string };

const BORDER = 2;

/**
 * The QR symbol of the value (UTF-8, error correction M) with a border of two modules: the
 * module count across and one SVG path of 1 × 1 squares for the dark modules.
 */
export function qrModules(value: string): QrModules {
  const code = qrcode(0, "M");
  // The encoder takes one character per byte: hand it the value's UTF-8 bytes that way.
  code.addData(String.fromCharCode(...new TextEncoder().encode(value)), "Byte");
  code.make();
  const inner = code.getModuleCount();
  const squares: string[] = [];
  for (let row = 0; row < inner; row += 1) {
    for (let column = 0; column < inner; column += 1) {
      if (code.isDark(row, column)) squares.push(`M${column + BORDER} ${row + BORDER}h1v1h-1z`);
    }
  }
  return { count: inner + BORDER * 2, path: squares.join("") };
}
