import "./account.css";
import type { ReactNode } from "react";
import { UserAccountNav } from "./UserAccountNav";

export type UserAccountLayoutProps = { children: ReactNode };

/** The frame of the user's own account pages: the account links on the left, the page beside them. */
export function UserAccountLayout({ children }: UserAccountLayoutProps) {
  return (
    <div className="row">
      <div className="col-12 col-md-3 col-xl-2 mb-3">
        <UserAccountNav />
      </div>
      <div className="col-12 col-md-9 col-xl-10 user-content">{children}</div>
    </div>
  );
}
