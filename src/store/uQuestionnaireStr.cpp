#include "store/uQuestionnaireStr.h"

#include "store/uMultiDataContainer.h"

const QStringList& QuestionnaireStr() {
  static const QStringList items = {
      QStringLiteral("나는 나를 자랑스럽게 생각한다."),
      QStringLiteral("나는 오늘 해야 할 일을 다음으로 미루지 않는다."),
      QStringLiteral("나는 친구의 이야기를 끝까지 귀 기울여 듣는다."),
      QStringLiteral("나는 내가 맡은 역할을 끝까지 해낸다."),
      QStringLiteral("나는 웃어른을 만나면 먼저 공손하게 인사한다."),
      QStringLiteral("나는 화가 나도 감정을 차분하게 다스릴 수 있다."),
      QStringLiteral("나는 잘못을 했을 때 솔직하게 인정한다."),
      QStringLiteral("나는 문제가 생기면 여러 가지 해결 방법을 생각해 본다."),
      QStringLiteral("나는 누군가 따돌림을 당하면, 그 친구 편에 서려고 한다."),
      QStringLiteral("나는 공공장소에서 질서를 지키고, 차례를 기다린다."),
      QStringLiteral("나는 내가 소중한 사람이라고 느낀다."),
      QStringLiteral("나는 숙제를 정해진 날짜까지 빠짐없이 해 온다."),
      QStringLiteral("나는 친구가 힘들어 보이면 먼저 다가가 말을 건다."),
      QStringLiteral("나는 모둠 활동에서 내 몫의 일을 책임지고 한다."),
      QStringLiteral("나는 친구에게도 고운 말을 쓰려고 노력한다."),
      QStringLiteral("나는 하고 싶은 일이 있어도 할 일을 먼저 끝낸다."),
      QStringLiteral("나는 손해를 보더라도 거짓말을 하지 않는다."),
      QStringLiteral("나는 어떤 일을 결정하기 전에 결과를 미리 생각해 본다."),
      QStringLiteral("나는 규칙이 모든 사람에게 똑같이 적용되어야 한다고 생각한다."),
      QStringLiteral("나는 학교의 물건을 내 물건처럼 아껴 쓴다."),
      QStringLiteral("나는 내 장점을 자신 있게 말할 수 있다."),
      QStringLiteral("나는 어려운 일이 있어도, 포기하지 않고 꾸준히 노력한다."),
      QStringLiteral("나는 나와 생각이 다른 친구의 의견도 존중한다."),
      QStringLiteral("나는 내가 한 약속은 반드시 지킨다."),
      QStringLiteral("나는 다른 사람의 물건을 쓸 때 먼저 허락을 구한다."),
      QStringLiteral("나는 게임이나 휴대전화 사용 시간을 스스로 조절한다."),
      QStringLiteral("나는 옳다고 생각하는 일이라면 용기 있게 말한다."),
      QStringLiteral("나는 실수를 하면 그 경험에서 배울 점을 찾는다."),
      QStringLiteral("나는 친구들 사이에 다툼이 생기면, 어느 한쪽 편만 들지 않는다."),
      QStringLiteral("나는 우리 마을과 나라의 일에 관심을 가진다."),
      QStringLiteral("나는 실패하더라도 다시 해낼 수 있다고 믿는다."),
      QStringLiteral("나는 수업 시간에 선생님의 설명에 집중한다."),
      QStringLiteral("나는 친구가 말할 때, 친구의 마음을 먼저 헤아린다."),
      QStringLiteral("나는 내 행동의 결과에 대해 남 탓을 하지 않는다."),
      QStringLiteral("나는 대화할 때 상대방의 말을 끊지 않는다."),
      QStringLiteral("나는 기분이 좋지 않아도 다른 사람에게 함부로 대하지 않는다."),
      QStringLiteral("나는 시험을 볼 때 부정행위를 하지 않는다."),
      QStringLiteral("나는 새로운 것을 배우면 생활에 활용할 방법을 찾는다."),
      QStringLiteral("나는 불공평한 일을 보면, 바로잡으려고 노력한다."),
      QStringLiteral("나는 환경을 보호하기 위해 쓰레기를 분리하여 버린다."),
      QStringLiteral("나는 다른 사람과 나를 비교하며 기죽지 않는다."),
      QStringLiteral("나는 계획을 세우면, 그 계획대로 실천한다."),
      QStringLiteral("나는 도움이 필요한 친구를 기꺼이 돕는다."),
      QStringLiteral("나는 내가 맡은 청소 구역을 깨끗하게 정리한다."),
      QStringLiteral("나는 도움을 받으면 고맙다는 말을 꼭 한다."),
      QStringLiteral("나는 갖고 싶은 물건이 있어도 꼭 필요한지 먼저 생각한다."),
      QStringLiteral("나는 친구의 잘못된 행동을 보면 하지 말라고 말할 수 있다."),
      QStringLiteral("나는 다른 사람의 입장에서 상황을 생각해 보려고 한다."),
      QStringLiteral("나는 힘이 약한 친구를 괴롭히는 행동을 그냥 넘기지 않는다."),
      QStringLiteral("나는 투표나 회의에 참여하고, 정해진 결과를 따른다."),
      QStringLiteral("나는 나에게 주어진 일을 잘 해낼 자신이 있다."),
      QStringLiteral("나는 준비물을 미리 챙겨서 학교에 온다."),
      QStringLiteral("나는 친구와 의견이 다를 때 대화로 해결하려고 한다."),
      QStringLiteral("나는 내 실수로 생긴 일을 스스로 책임진다."),
      QStringLiteral("나는 공공장소에서 다른 사람에게 방해가 되지 않게 행동한다."),
      QStringLiteral("나는 급한 마음이 들어도 차례를 기다릴 수 있다."),
      QStringLiteral("나는 주운 물건을 주인에게 돌려주거나 선생님께 맡긴다."),
      QStringLiteral("나는 중요한 일과 덜 중요한 일을 구별하여 처리한다."),
      QStringLiteral("나는 다른 나라의 문화와 사람들을 존중한다."),
      QStringLiteral("나는 나의 미래가 밝을 것이라고 생각한다."),
      QStringLiteral("나는 맡은 공부를 대충 하지 않고 꼼꼼하게 한다."),
      QStringLiteral("나는 전학 온 친구가 잘 어울리도록 도와준다."),
      QStringLiteral("나는 선생님과 어른께 높임말을 바르게 사용한다."),
      QStringLiteral("나는 어려운 상황에서도 진실을 말할 용기가 있다."),
      QStringLiteral("나는 법과 규칙을 지키는 것이, 모두를 위한 일이라고 생각한다."),
      QStringLiteral("나는 한번 시작한 일은 끝까지 마무리한다."),
      QStringLiteral("나는 친구의 기쁜 일을 함께 기뻐해 준다."),
      QStringLiteral("나는 봉사 활동에 참여하여, 이웃을 돕고 싶다."),
      QStringLiteral("나는 다른 사람의 감정을 상하게 하는 말을 하지 않는다."),
      QStringLiteral("나는 친구가 실수를 해도 너그럽게 이해해 준다."),
  };
  return items;
}

int ItemCategory(int AItemNo) {
  // Items 1 to 58 repeat the ten sub-factors in order; 59 to 70 are assigned one by one.
  static const int kTail[] = {10, 1, 2, 3, 5, 7, 10, 2, 3, 10, 3, 3};
  if (AItemNo < 1 || AItemNo > kItemCount) return 0;
  if (AItemNo <= 58) return (AItemNo - 1) % 10 + 1;
  return kTail[AItemNo - 59];
}

const QStringList& CategoryCaptions() {
  static const QStringList captions = {
      QStringLiteral("1. 자기존중"), QStringLiteral("2. 성실"),   QStringLiteral("3. 배려.소통"),
      QStringLiteral("4. (사회적) 책임"), QStringLiteral("5. 예의"), QStringLiteral("6. 자기조절"),
      QStringLiteral("7. 정직.용기"), QStringLiteral("8. 지혜"), QStringLiteral("9. 정의"),
      QStringLiteral("10. 시민성")};
  return captions;
}

const QStringList& CategoryShortLabels() {
  static const QStringList labels = {
      QStringLiteral("자기존중"), QStringLiteral("성실"), QStringLiteral("배려/소통"),
      QStringLiteral("책임"),     QStringLiteral("예의"), QStringLiteral("자기조절"),
      QStringLiteral("정직/용기"), QStringLiteral("지혜"), QStringLiteral("정의"),
      QStringLiteral("시민성")};
  return labels;
}

const QStringList& ScaleLabels() {
  static const QStringList labels = {
      QStringLiteral("전혀\r\n아니다"), QStringLiteral("약간\r\n아니다"), QStringLiteral("보통\r\n이다"),
      QStringLiteral("약간\r\n그렇다"), QStringLiteral("매우\r\n그렇다")};
  return labels;
}

void BuildBlankSheet(TMultiDataContainer& AContainer) {
  AContainer.Clear();
  AContainer.SetItemName(QString());
  const QStringList& texts = QuestionnaireStr();
  for (int n = 1; n <= kItemCount; ++n) {
    TMultiDataContainerItem* record = AContainer.Items().Add();
    record->SetName(QString());
    record->AddField(QStringLiteral("ID"), QString());
    record->AddField(QStringLiteral("SEX"), QStringLiteral("1"));
    record->AddField(QStringLiteral("CLASS"), QStringLiteral("1"));
    record->AddField(QStringLiteral("NO"), QString::number(n));
    record->AddField(QStringLiteral("QUESTION"), texts[n - 1]);
    for (int a = 1; a <= 5; ++a)
      record->AddField(QStringLiteral("ANSWER") + QString::number(a), QString::number(a));
    record->AddField(QStringLiteral("ANSWER"), QStringLiteral("0"));
    record->AddField(QStringLiteral("CATEGORY"), QString::number(ItemCategory(n)));
  }
}
