export { shiftDay, todayIso } from "./dates.js";
