import { EscPosBuilder } from "./escPosBuilder";

/** The paper-width test: a dashed line and digits exactly as wide as the chosen width. */
export function widthTestPrint(registerName: string, columns: number): Uint8Array {
  const digits = "1234567890".repeat(Math.ceil(columns / 10)).slice(0, columns);
  return new EscPosBuilder(columns)
    .align("center")
    .bold(true)
    .text(registerName)
    .bold(false)
    .text("The line below should fill the paper, edge to edge:")
    .align("left")
    .rule()
    .text(digits)
    .feed(4)
    .cut()
    .bytes();
}

/** What a newly connected USB or serial printer prints. */
export function connectedTestPrint(registerName: string, columns: number): Uint8Array {
  return new EscPosBuilder(columns)
    .align("center")
    .bold(true)
    .text(registerName)
    .bold(false)
    .text("The receipt printer is connected.")
    .feed(4)
    .cut()
    .bytes();
}
