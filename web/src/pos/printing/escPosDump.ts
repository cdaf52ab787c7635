import { cp1252Specials } from "./printerText";

const specialOf = new Map([...cp1252Specials].map(([character, byte]) => [byte, character]));

/** ESC/POS bytes as reviewable text: printable bytes as Windows-1252 text, the rest as <n n n>. */
export function escPosDump(bytes: Uint8Array): string {
  let out = "";
  let control: number[] = [];
  const flush = () => {
    if (control.length > 0) out += `<${control.join(" ")}>`;
    control = [];
  };
  let inCommand = 0;
  for (const byte of bytes) {
    if (inCommand > 0) {
      control.push(byte);
      inCommand -= 1;
      continue;
    }
    if (byte === 10) {
      flush();
      out += "\n";
    } else if (byte === 27 || byte === 29) {
      flush();
      control.push(byte);
      inCommand = 2;
    } else if (byte >= 32) {
      flush();
      out += specialOf.get(byte) ?? (byte < 128 || byte >= 160 ? String.fromCharCode(byte) : `<${byte}>`);
    } else {
      control.push(byte);
    }
  }
  flush();
  return out;
}
