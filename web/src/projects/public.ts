// What other subsystems may use of the projects: the month's long label and the status
// label (the operations reports).
export { formatMonthLong } from "./model/time";
export { projectStatusLabel } from "./model/vocabulary";
