import { startQuery } from "../../foundation/navigation/startData";
import { registersQuery } from "../api/registers";

/**
 * Asks for the registers as their page will, so that the answer comes beside the page's code
 * rather than after its first render; the page reads it under the same key.
 */
export function startRegisters(): Promise<void> {
  return startQuery(registersQuery());
}
