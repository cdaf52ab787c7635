import { useQuery } from "@tanstack/react-query";
import { Alert } from "../ui/Badge";
import { PersonalDetailsForm } from "./PersonalDetailsForm";
import { PreferencesForm } from "./PreferencesForm";
import { SignInSecuritySummary } from "./SignInSecuritySummary";
import { TileSkeleton } from "./TileSkeleton";
import { UserAccountLayout } from "./UserAccountLayout";
import { profileQuery } from "./userAccountApi";

/** `/profile/`: personal details and the sign-in summary beside the preferences. */
export function ProfilePage() {
  const profile = useQuery(profileQuery());
  return (
    <UserAccountLayout>
      <div className="qv-form-split">
        <div className="qv-form-narrow flex-grow-1">
          {profile.isPending ? (
            <TileSkeleton lines={6} />
          ) : profile.isError ? (
            <Alert tone="error">{profile.error.message}</Alert>
          ) : (
            <PersonalDetailsForm profile={profile.data} />
          )}
          <div className="mt-4">
            <SignInSecuritySummary />
          </div>
        </div>
        <div className="qv-form-aside flex-grow-1">
          <PreferencesForm />
        </div>
      </div>
    </UserAccountLayout>
  );
}
