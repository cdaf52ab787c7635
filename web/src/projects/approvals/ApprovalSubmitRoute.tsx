import { useSearch } from "@tanstack/react-router";
import { ApprovalSubmitPage } from "./ApprovalSubmitPage";

/** The submit page at /project/approvals/new. */
export function ApprovalSubmitRoute() {
  return <ApprovalSubmitPage search={useSearch({ from: "/project/approvals/new" })} />;
}
