import { useSearch } from "@tanstack/react-router";
import { ApprovalListPage } from "./ApprovalListPage";

/** The approvals at /project/approvals. */
export function ApprovalListRoute() {
  return <ApprovalListPage search={useSearch({ from: "/project/approvals/" })} />;
}
